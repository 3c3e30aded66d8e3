"""Battle maps: a theme's ground, road and props laid out along the lane (z), with x across it towards the camera."""

from dataclasses import dataclass, replace

from props import *

ROAD = 4.2  # half the road's width
FAR, NEAR = -44, 34


@dataclass(frozen=True)
class Theme:
    palette: Palette
    tall: tuple
    low: tuple
    litter: tuple = (grass, pebbles)
    paving: str = "dirt"  # or "slab" or "plate"
    marker: object = None  # stands at even steps along the far edge of the road
    stands: bool = False  # spectators line the far side
    water: str = ""
    sky: str = "7cc8f8"
    tint: str = WHITE

    def recoloured(self, **colours):
        return replace(self, palette=self.palette._replace(**colours))

    def night(self):
        return replace(self, tint="8484f0", sky="282860", marker=self.marker or lantern)

    def snowy(self):
        cold = self.recoloured(ground="e4f0fa", road="b4c4dc", leaf="4a9a8a", stone="9aa8c4")
        return replace(cold, tall=(pine, *self.tall[1:]), litter=(pebbles,), sky="b0d0f0")


FOREST = Theme(Palette("7cc454", "e4c488", "48a848", "a8a8b8", "ff7a9a"), (tree, pine, tree), (bush, rock), (grass, flowers, grass))
DESERT = Theme(Palette("ecc078", "d49c60", "68b058", "d08050", "ff6a7a"), (saguaro, mesa, dead_tree), (rock,), sky="ffc890")
RUINS = Theme(Palette("a4bc68", "d8ccb0", "58a050", "d0c8b8", "ffd860"), (tree, pillar), (wall, bush, rock), paving="slab", marker=pillar)
RIVER = Theme(Palette("74b87c", "d8bc90", "e87078", "9890a8", "ffe0f0"), (tree, tree, pine), (rock, bush), (grass, flowers), water="e0587c", sky="ffc0c8")
GARDEN = Theme(Palette("8cd06c", "f0dcb8", "f8a0c4", "d8d0d8", "ff5a78"), (tree, palm), (bush,), (flowers, grass), "slab", lantern)
VILLAGE = Theme(Palette("a8a460", "c4a078", "c88838", "b0a090", "e85838"), (cottage, dead_tree, tree), (crate, wall, rock), sky="f0b888")
CAVE = Theme(Palette("4c3c64", "786488", "705890", "6c5c88", "ff4868"), (crystals, stalagmite), (rock,), (pebbles,), sky="281c40")
BEACH = Theme(Palette("f8e4a8", "e8c888", "48b858", "b8a8a0", "ff6858"), (palm, parasol, palm), (rock, parasol, bush), (starfish, pebbles), water="38c0e0")
CITY = Theme(Palette("e4bc84", "ecd8b0", "58a858", "e0b080", "30b0b8"), (domed_house, palm), (crate, barrel), (pebbles,), "slab", banner, sky="ffd8a0")
LAB = Theme(Palette("54688c", "b4c8dc", "5888c8", "98a8c8", "48e0ff"), (tank, console), (console, barrel), (), "plate", tank, sky="203050")
FACTORY = Theme(Palette("585468", "8c8898", "c85838", "8c8494", "ffc030"), (chimney, container), (barrel, crate), (), "plate", lantern, sky="785058")
FOUNDRY = replace(FACTORY.recoloured(ground="48404c", leaf="4878a8", accent="ff7830"), water="ff7828", marker=brazier)
ARENA = Theme(Palette("b89870", "e8d4a8", "58a050", "d8c8b0", "3868d8"), (pillar, banner), (crate, bush), (grass,), "slab", brazier, stands=True)
PURPLE = {"ground": "483c68", "leaf": "8858c8", "accent": "e068ff"}

# Name: theme and the length of one piece.
MAPS = {
    "Story_Desert_A_Rock": (DESERT, 160),
    "Story_Desert_A_Rock_N": (DESERT.night(), 160),
    "Story_Desert_A_Rock_Snow": (DESERT.snowy(), 160),
    "Story_Desert_A_Rock_Trail": (replace(DESERT.recoloured(ground="d88c58", road="f0c890", stone="b05c48"), marker=banner), 80),
    "Story_HistoricSite": (RUINS, 80),
    "Story_HistoricSite_N": (replace(RUINS.night(), marker=brazier), 80),
    "Story_HistoricSite_Snow": (RUINS.snowy(), 80),
    "Story_Desert_Garden": (GARDEN, 160),
    "Story_Desert_Garden_N": (GARDEN.night(), 160),
    "Story_Desert_Garden_Snow": (GARDEN.snowy(), 160),
    "Story_ArtificialGarden": (replace(GARDEN.recoloured(ground="58b8a0", road="d0e0e8", leaf="48d0c0"), paving="plate"), 160),
    "Story_VovRiver": (RIVER, 160),
    "Story_VovRiver_N": (RIVER.night(), 160),
    "Story_Desert_Forest": (FOREST, 80),
    "Story_Desert_Forest_Snow": (FOREST.snowy(), 80),
    "Story_RuinedVillage": (VILLAGE, 160),
    "Story_RuinedVillage_N": (VILLAGE.night(), 160),
    "Story_Crystal_Vov": (CAVE, 80),
    "Story_Crystal_Blue": (CAVE.recoloured(ground="34486c", road="5c78a0", stone="506890", accent="58d0ff"), 80),
    "Story_Crystal_Yellow": (CAVE.recoloured(ground="584440", road="8c7058", stone="7c6458", accent="ffd040"), 80),
    "Story_Beach": (BEACH, 160),
    "Story_Beach_N": (BEACH.night(), 160),
    "Story_DesertCity": (CITY, 160),
    "Story_Laboratory": (LAB, 160),
    "Story_Laboratory_Green": (LAB.recoloured(ground="406860", road="a8c8bc", accent="78f868"), 80),
    "Story_HeavyIndustry": (FACTORY, 70),
    "Story_Heavylndustry_Purple": (FACTORY.recoloured(**PURPLE), 80),
    "Story_Machine": (FACTORY.recoloured(ground="6c5848", road="a08c78", leaf="508878"), 240),
    "Story_UnjuHeavyIndustry": (FOUNDRY, 240),
    "Story_UnjuHeavylndustry_Purple": (replace(FOUNDRY.recoloured(**PURPLE), water="b048f0"), 80),
    "Dungeon_VovMine": (replace(CAVE, low=(rock, crate), marker=lantern, paving="slab"), 50),
    "Dungeon_Machine": (FACTORY.recoloured(ground="604838", road="98806c", leaf="508878"), 240),
    "Dungeon_ResearchCenter": (LAB.recoloured(ground="3c5c6c", accent="68f8b0"), 160),
    "Dungeon_Android": (LAB.recoloured(ground="343858", road="707ca8", accent="ff58b8"), 70),
    "Dungeon_PVP": (ARENA, 50),
    "Dungeon_UnjuHeavyIndustry": (FOUNDRY, 240),
    "Dungeon_Upgrade": (replace(ARENA.recoloured(ground="402c50", road="786084", stone="786890", accent="c02850"), low=(rock,), stands=False, sky="401830"), 48),
    "Dungeon_GuildBoss": (replace(CAVE.recoloured(ground="4c3038", road="80585c", stone="6c4850", accent="ff8030"), water="ff6020", paving="slab"), 50),
}
DUEL_MAPS = {"Dungeon_VovMine", "Dungeon_PVP", "Dungeon_Upgrade", "Dungeon_GuildBoss"}


def band(start, end, colour, far_colour=None):
    return "band", {"x": f"{start:g} {end:g}", "color": "#" + colour, "far-color": "#" + (far_colour or colour)}, []


def scatter(pieces, start, end, step, **options):
    return "scatter", {"x": f"{start:g} {end:g}", "step": step, **options}, pieces


def decals(name, start, end, step, colour, **options):
    return scatter([name], start, end, step, flat="true", color="#" + colour, **options)


def ground(theme):
    p = theme.palette
    yield band(FAR, 0, p.ground, dark(p.ground, 0.3))
    yield band(0, NEAR, dark(p.ground, 0.2), p.ground)
    if theme.paving == "plate":
        yield decals("plate", FAR, NEAR, 5, light(p.ground, 0.3) + "38", size="2.5 2.5", jitter=0)
    else:
        yield decals("patch", FAR, NEAR, 5, light(p.ground, 0.3) + "48", size="0.6 1.4", chance=0.6)
        yield decals("patch", FAR, NEAR, 5, dark(p.ground, 0.3) + "28", size="0.4 1.1", chance=0.5)
    if theme.water:
        yield band(-15.5, -7, light(p.road, 0.2))
        yield band(-15, -7.5, light(theme.water, 0.6))
        yield band(-14.7, -7.9, theme.water, dark(theme.water, 0.25))
        yield decals("patch", -7.6, -7.6, 2, light(theme.water, 0.7), size="0.4 0.7", jitter=0.15)
        yield decals("patch", -7, -7, 2, light(p.road, 0.2), size="0.5 0.75", jitter=0.15)
        yield decals("ripple", -14, -9, 2.5, "ffffff70", size="0.5 1", chance=0.6)


def road(theme):
    p = theme.palette
    if theme.paving == "dirt":
        for edge in (-ROAD + 0.5, ROAD - 0.5):
            yield decals("patch", edge, edge, 2, blend(p.road, dark(p.ground), 0.45), size="0.85 1.1", jitter=0.15)
            yield decals("patch", edge * 0.92, edge * 0.92, 2, p.road, size="0.7 1", jitter=0.15)
        yield band(-ROAD + 0.5, ROAD - 0.5, p.road)
        yield decals("patch", -2.5, 2.5, 2.5, light(p.road, 0.2) + "60", size="0.25 0.6", chance=0.5)
        yield decals("slab", -3, 3, 2, dark(p.road, 0.08), size="0.15 0.4", chance=0.25)
        return
    yield band(-ROAD - 0.6, ROAD + 0.6, dark(p.road, 0.45))
    yield band(-ROAD, ROAD, dark(p.road, 0.18))
    yield decals(theme.paving, -3, 3, 2, p.road, size="1.02 1.06", jitter=0.03 if theme.paving == "slab" else 0, shading=0.1)
    for edge in (-ROAD - 0.3, ROAD + 0.3):
        if theme.paving == "plate":
            yield decals("chevron", edge, edge, 1, p.accent, size="0.8 0.8", jitter=0)
        else:
            yield decals("slab", edge, edge, 1, p.stone, size="0.56 0.6", jitter=0.04, shading=0.15)


def standing(theme):
    """Nothing tall stands near enough to the camera's side of the road to hide a fighter."""
    verge = -17 if theme.water or theme.stands else -9.5
    if theme.stands:
        yield scatter([stand], -8.5, -8.5, 4.6, jitter=0)
    yield scatter(theme.tall, verge, FAR, 5, size="0.95 1.4", chance=0.8, jitter=0.35)
    yield scatter(theme.tall, 15, NEAR, 5, size="1 1.3", chance=0.5, jitter=0.35)
    yield scatter(theme.low, 8, 12, 4, size="0.7 1.2", chance=0.35, jitter=0.35)
    yield scatter(theme.low, -6.4, -6.4, 5, size="0.6 1", chance=0.6, jitter=0.12)
    if theme.litter:
        for start, end in ((verge if theme.water else -6, -28), (6, 24)):
            yield scatter(theme.litter, start, end, 2, size="0.7 1.2", chance=0.14 * len(theme.litter))
    if theme.marker:
        yield scatter([theme.marker], -5.4, -5.4, 10, jitter=0, lit="true" if theme.marker in (lantern, brazier) else "false")


def layers(name):
    """(element, attributes, pieces) of a map's scenery, the ground first. A piece is a decal's name or a prop."""
    theme, length = MAPS[name]
    yield from ground(theme)
    yield from road(theme)
    if name in DUEL_MAPS:
        yield decals("emblem", 0, 0, length, theme.palette.accent + "58", size="0.75 0.75", jitter=0)
    yield from standing(theme)


def picture(theme):
    """A landscape of the theme, 640 by 320."""
    p = theme.palette
    art = box(0, 0, 640, 320, theme.sky, 0, 0) + glow(400, 190, 380, light(theme.sky, 0.7)) + glow(500, 60, 70, "fff8d8")
    art += flat("M0 150 L70 84 L140 132 L230 60 L330 146 L420 104 L500 140 L580 80 L640 130 L640 320 L0 320", blend(theme.sky, p.stone, 0.5))
    art += flat("M0 170 Q160 130 320 170 Q480 140 640 164 L640 320 L0 320", theme.water or dark(p.ground, 0.15))
    art += flat("M0 204 Q300 170 640 200 L640 320 L0 320", p.ground) + flat("M330 186 L362 186 Q380 240 500 320 L170 320 Q330 240 330 186", p.road)
    places = ((250, 196, 0.3), (430, 198, 0.33), (170, 214, 0.45), (510, 226, 0.5), (66, 280, 0.85), (600, 290, 0.8))
    art += group(theme.tall[index % len(theme.tall)](p).at(*place) for index, place in enumerate(places))
    art += theme.low[0](p).at(160, 296, 0.6) + theme.low[-1](p).at(500, 300, 0.5)
    return art if theme.tint == WHITE else art + box(0, 0, 640, 320, "202060", 0, 0, 0.35)
