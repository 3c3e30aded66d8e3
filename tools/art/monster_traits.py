"""What each family of monsters does beyond its looks: how it dies, how its skill sounds, and whether it shoots."""


def traits(death, skill, cannon=False):
    return {"death": death, "skill": skill, "cannon": str(cannon).lower()}


TRAITS = {
    "Slime": traits("VOV_CRYSTAL", "Body_Crash"),
    "Mushroom": traits("KNOCK_BACK", "Energy_Ball_Burst"),
    "Cactus": traits("VOV_CRYSTAL", "Energy_Strike"),
    "Wolf": traits("KNOCK_BACK", "bite"),
    "Scorpion": traits("VOV_CRYSTAL", "Energy_Scratch"),
    "Crab": traits("KNOCK_BACK", "Cross_Scratch"),
    "Goblin": traits("KNOCK_BACK", "Upper_Strike"),
    "Skeleton": traits("GHOST", "Cross_Scratch"),
    "Android": traits("MACHINE", "Energy_Strike"),
    "Bat": traits("KNOCK_BACK", "bite"),
    "Ghost": traits("GHOST", "Energy_Blast"),
    "Drone": traits("MACHINE", "Energy_Blast"),
    "Turret": traits("MACHINE", "Energy_Strike_Multi_Shot", cannon=True),
    "KingSlime": traits("DISSOLVE", "Body_Crash"),
    "Golem": traits("DISSOLVE", "Ground_Smash"),
    "Ogre": traits("DIE_ANI", "Energy_Smash"),
    "Treant": traits("DIE_ANI", "Elemental_Shockwave"),
    "Mech": traits("DIE_ANI", "Energy_Ball_Burst"),
    "Dragon": traits("DIE_ANI", "Energy_Blast"),
}
