#!/usr/bin/env python3
"""Draws the battle's art and writes the skins, maps and templates that go with it: generate.py CONTENT_DIR OUTPUT_DIR."""

import pathlib
import sys
from xml.etree import ElementTree

import cast
import creatures
import icons
import maps
import particles
import people
import props
import weapons
from monster_traits import TRAITS

CONTENT, OUTPUT = map(pathlib.Path, sys.argv[1:])
BUST = (-88, -212, 180, 180)
PARTICLE = (-66, -66, 132, 132)
EQUIPMENT_GRADES = (8, 8, 8, 4, 4, 4, 4)
FIRST_COMPANION = 101
# Pixels of an upright drawing to one unit of height, as the battle camera looks down on it.
PIXELS_PER_HEIGHT = 70
# The battle loads these effects as templates of their own.
TEMPLATE_EFFECTS = ("Effect_", "DeBuff_", "Debuff_", "DT_", "Monster_Death_", "Boss_Smoke_")


def write(path, text):
    file = OUTPUT / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def element(tag, attributes, children=()):
    node = ElementTree.Element(tag, {key: str(value) for key, value in attributes.items()})
    node.extend(children)
    return node


def write_xml(path, root):
    ElementTree.indent(root)
    write(f"{path}.xml", ElementTree.tostring(root, encoding="unicode") + "\n")


def write_variant(path, template, **arguments):
    write_xml(f"templates/{path}", element("include", {"template": template, **{f"arg-{key}": value for key, value in arguments.items()}}))


def numbers(values):
    return " ".join(f"{value:g}" for value in values)


def write_sprite(name, art, box=None, largest=None):
    """Gives the attributes that place the sprite about its origin."""
    box = box or art.bounds()
    write(f"art/{name}.svg", art.document(box, largest))
    return {"sprite": name, "box": numbers(box)}


def write_skin(name, parts, size=1, clips="person"):
    rows = [
        element("part", {"name": part, "parent": parent, "pivot": numbers(pivot), **(write_sprite(f"figures/{name}_{part}", art) if art else {})})
        for part, parent, pivot, art in parts
    ]
    left, top, width, _ = assembled(parts).bounds()
    write_xml(f"skins/{name}", element("skin", {"clips": clips, "size": size, "height": -top, "shadow": min(width * 0.36, 80)}, rows))


def assembled(parts):
    return people.group(art for *_, art in parts)


def write_person(name, person, weapon, armed):
    write_skin(name, person.parts(weapon if armed else people.Art()))
    write_sprite(f"portraits/{name}", assembled(person.parts()), BUST)
    standing = assembled(person.parts(weapon))
    write_sprite(f"standing/{name}", standing, standing.square())


# The arm and what it holds, raised about the shoulder: the second pose of the banner that announces a companion.
RAISED_PARTS = ("arm", "weapon")
RAISED_TURN = -55


def write_raised_pose(name, person, weapon):
    parts = person.parts(weapon)
    shoulder_x, shoulder_y = next(pivot for part, _, pivot, _ in parts if part == "arm")

    def raised(art):
        return art.at(-shoulder_x, -shoulder_y).at(turn=RAISED_TURN).at(shoulder_x, shoulder_y)

    pose = assembled([(part, parent, pivot, raised(art) if part in RAISED_PARTS else art) for part, parent, pivot, art in parts])
    write_sprite(f"poses/{name}", pose, pose.square())


def write_creature(name, parts, size, clips):
    write_skin(name, parts, size, clips)
    write_sprite(f"portraits/{name}", assembled(parts), assembled(parts).square())


def write_weapon(name, art):
    write_skin(name, [("weapon", "root", people.HAND, people.held(art))])
    tilted = art.at(turn=45)
    write_sprite(f"weapon_icons/{name}", tilted, tilted.square())


def write_heroes():
    costume_weapons = [weapons.PLAIN_WEAPON, *weapons.COSTUME_WEAPONS.values()]
    for (name, person), weapon in zip(cast.COSTUMES.items(), costume_weapons, strict=True):
        write_person(name, person, weapon, armed=False)
    write_person("VurAvuri", cast.DEVIL, weapons.DEVIL_WEAPON, armed=True)
    for index, (name, (person, weapon)) in enumerate(cast.COMPANIONS.items(), FIRST_COMPANION):
        write_person(name, person, weapon, armed=True)
        write_raised_pose(name, person, weapon)
        write_variant(f"5_Char_Prefab/Friend_{index}", "Companion", name=name)


def write_weapons():
    write_weapon("IT_WeaponCostumeBase", weapons.PLAIN_WEAPON)
    for name, art in weapons.COSTUME_WEAPONS.items():
        write_weapon(f"IT_WeaponCostume_{name}", art)
    first_model = 0
    for rarity, grades, (*_, models) in zip(creatures.RARITIES, EQUIPMENT_GRADES, weapons.EQUIPMENT_STYLES):
        for step in range(grades):
            write_weapon(f"IT_Weapon_{rarity}_{grades - step}", weapons.EQUIPMENT_WEAPONS[first_model + step * models // grades])
        first_model += models


def write_monster(name, family, parts, size):
    write_creature(name, parts, size, creatures.MONSTERS[family][2])
    _, top, _, height = (side * size / PIXELS_PER_HEIGHT for side in assembled(parts).bounds())
    write_variant(f"6_Enemy_Prefab/{name}", "Monster", skin=name, family=family, top=f"{-top:.1f}", middle=f"{-top - height / 2:.1f}",
                  **TRAITS[family])


def write_creatures():
    for family, (draw, size, _) in creatures.MONSTERS.items():
        for variant, colours in creatures.VARIANTS.items():
            name, parts = f"{family}_{variant}", draw(*colours)
            write_monster(name, family, parts, size)
            if family not in creatures.BOSS_FAMILIES:
                write_monster(f"{name}_Chief", family, creatures.chief(parts, colours[1]), size)
    for rank, (rarity, colours) in enumerate(creatures.RARITIES.items()):
        for species in range(len(creatures.PET_SPECIES)):
            name = f"IT_Pet_{rarity}_{6 - species}"
            write_creature(name, creatures.pet(species, rank, *colours), 0.72, "flier")
            write_variant(f"7_Pet_Prefab/{name}", "Pet", skin=name)


def write_map(name, theme, length, decals):
    def piece(source):
        if isinstance(source, str):
            return element("piece", decals[source])
        return element("piece", write_sprite(f"props/{name}_{source.__name__}", source(theme.palette)))

    layers = [element(tag, attributes, map(piece, pieces)) for tag, attributes, pieces in maps.layers(name)]
    write_xml(f"maps/{name}", element("map", {"length": length, "tint": "#" + theme.tint}, layers))
    write_sprite(f"chapters/{name}", maps.picture(theme), (0, 0, 640, 320))
    pieces = [element("scenery", {"id": f"Piece_{index}", "map": name, "position": f"0 0 {index * length - 20}"}) for index in (0, 1)]
    write_xml(f"templates/4_BG_Prefab/{name}", element("node", {}, pieces))


def write_effects():
    for name, art in particles.SPRITES.items():
        write_sprite(f"effects/fx_{name}", art, PARTICLE, particles.SOFT_LARGEST if name in particles.SOFT else None)
    for sheet in (CONTENT / "effects").glob("*.xml"):
        for name in (effect.get("name") for effect in ElementTree.parse(sheet).getroot()):
            if name.startswith(TEMPLATE_EFFECTS):
                write_xml(f"templates/8_Effect_Prefab/{name}", element("particles", {"effect": name}))


def main():
    write_heroes()
    write_weapons()
    write_creatures()
    decals = {name: write_sprite(f"props/decal_{name}", art) for name, art in props.DECALS.items()}
    for name, (theme, length) in maps.MAPS.items():
        write_map(name, theme, length, decals)
    write_effects()
    for name, draw in icons.ICONS.items():
        art = draw()
        write_sprite(f"icons/{name}", art, art.square())


main()
