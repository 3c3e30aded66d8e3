"""The catalogue's equipment, rings, relics, pets and costumes."""

from catalogue import ITEM_TYPES, RARITY_TINTS, grade_of, icon, item, rarity_of
from content import write
from names import RING_COLOURS, bilingual, entries

# One line a rarity, weakest first. The four pieces of equipment at one step share a name.
EQUIPMENT_STEPS = bilingual("""
    Worn/낡은; Training/수련용; Traveler's/여행자의; Scout's/정찰병의; Copper/구리; Bronze/청동; Iron/무쇠; Steel/강철
    Breeze/산들바람; Thorn/가시; Jade/비취; Hunter's/사냥꾼의; Viper/독사; Forest/숲의; Gale/질풍; Emerald/에메랄드
    Tide/파도; Frost/서리; Cobalt/코발트; Knight's/기사의; Storm/폭풍; Moonlit/달빛; Glacier/빙하; Sapphire/사파이어
    Dusk/황혼; Phantom/환영; Arcane/비전; Void/공허; Dawn/여명; Royal/왕실; Solar/태양; Seraph/천사의
    Ember/잿불; Inferno/업화; Dragon/용의; Titan/거신의; Comet/혜성; Nebula/성운; Eternal/영원의; Genesis/창세의""")
# first value / group / name / icon shape
EQUIPMENT_SLOTS = entries("""
    1001/Weapon/Blade/검/; 1101/Glove/Gloves/장갑/gloves; 1201/Goggles/Goggles/고글/goggles; 1301/Vest/Vest/조끼/vest""")
RING_STEPS = bilingual("""
    Dew/이슬; Sand/모래; Leaves/잎새; Mist/안개; Rain/빗방울; Wind/바람; Sparks/불꽃; Echoes/메아리
    Tides/물결; Frost/서리; Thunder/천둥; Shade/그늘; Valor/용기; Wisdom/지혜; Honor/명예; Fury/분노
    Dawn/여명; Dusk/황혼; Kings/왕; Sages/현자; Giants/거인; Dragons/용; Moons/달; Suns/태양
    Stars/별; Ruin/파멸; Rebirth/부활; Fate/운명; Chaos/혼돈; Time/시간; Infinity/무한; Origins/기원""")
RELICS = entries("""
    Clay Jar/점토 항아리/🏺; Old Candle/오래된 양초/🕯; Hunter's Bow/사냥꾼의 활/🏹; Brass Bell/놋쇠 종/🔔
    Hawk Feather/매의 깃털/🪶; Lost Compass/잃어버린 나침반/🧭; Sealed Scroll/봉인된 두루마리/📜; Silver Key/은빛 열쇠/🗝
    War Horn/전쟁 뿔피리/📯; Prayer Beads/기도 염주/📿; Watchful Eye/감시자의 눈/🧿; Sands of Time/시간의 모래/⏳
    Sea King's Trident/해왕의 삼지창/🔱; Scales of Truth/진실의 저울/⚖; First Crown/최초의 왕관/👑; Dragon Idol/용의 우상/🐲""")
ANTIQUITY_RELICS = entries("""
    Giant's Bone/거인의 뼈/🦴; Spiral Shell/나선 조개/🐚; Beast Fang/야수의 송곳니/🦷; Stone Axe/돌도끼/🪓
    Ritual Drum/의식의 북/🥁; Eternal Lamp/영원의 등불/🪔; Oracle Mirror/신탁의 거울/🪞; Silent Watcher/침묵의 석상/🗿
    Alchemist's Still/연금술사의 증류기/⚗; Twin Masks/쌍둥이 가면/🎭; Funeral Urn/장례 단지/⚱; Star Glass/별의 망원경/🔭
    Fallen Star/떨어진 별/☄; World Seed/세계수의 씨앗/🌰; Heart of Fire/불의 심장/🌋; Ring of Worlds/세계의 고리/🪐""")
PETS = bilingual("""
    Pip/핍; Mochi/모찌; Bean/콩이; Nibs/닙스; Toto/토토; Button/단추; Clover/클로버; Basil/바질; Fern/펀; Kiwi/키위
    Minty/민티; Olive/올리브; Ripple/리플; Skye/스카이; Marlo/말로; Misty/미스티; Indigo/인디고; Coral/코랄; Vesper/베스퍼
    Jinx/징크스; Luna/루나; Rune/룬; Echo/에코; Nyx/닉스; Sol/솔; Amber/앰버; Regal/리갈; Topaz/토파즈; Halo/헤일로
    Midas/마이다스; Blaze/블레이즈; Garnet/가넷; Cinder/신더; Rex/렉스; Vulcan/불칸; Ragna/라그나; Nova/노바; Orion/오리온
    Astra/아스트라; Zenith/제니스; Chronos/크로노스; Aeon/이온""")
COSTUMES = bilingual("""
    Adventurer's Outfit/모험가 복장; Bear Pajamas/곰 잠옷; Sportswear/운동복; School Uniform/교복; Suit/정장; Swimsuit/수영복
    Ski Suit/스키복; Imperial Uniform/제국 제복; Kindergarten Uniform/유치원복; Police Uniform/경찰 제복; Guan Yu/관우
    Dragon Hunter/용 사냥꾼; Plate Knight/판금 기사; Astronaut/우주 비행사; Dinosaur Pajamas/공룡 잠옷; Chef/요리사
    Wanderer/방랑자; Wizard/마법사; Panda/판다; Vampire/뱀파이어; Shark/상어; Jiangshi/강시; Frog Prince/개구리 왕자; Pirate/해적""")
WEAPON_COSTUMES = bilingual("""
    Trusty Blade/익숙한 검; Honey Dipper/꿀봉; Bamboo Sword/죽도; Electric Guitar/일렉 기타; Umbrella/우산; Swim Ring/튜브
    Ski Pole/스키 폴; Sword Cane/지팡이 검; Sunflower/해바라기; Police Baton/경찰봉; Crescent Glaive/언월도
    Dragon Axe/용 사냥 도끼; Arming Sword/기사의 검; Plasma Blade/플라스마 검; Dinosaur Bone/공룡 뼈; Chef's Pride/요리사의 자존심
    Katana/카타나; Wizard's Staff/마법사의 지팡이; Bamboo Stalk/대나무; Scythe/낫; Shark Blade/상어 검; Talisman Sword/부적 검
    Frog Scepter/개구리 홀; Cutlass/커틀러스""")

WORN = ("Wear it for its main effects. Owning it also makes you stronger.", "장착하면 주요 효과를, 보유하면 보유 효과를 얻습니다.")
LOOKS = ("Changes your look. Owning it makes you stronger.", "외형을 바꾸며, 보유하기만 해도 강해집니다.")


def shaped_icon(value, shape, tint=None):
    """The plain shape for lower rarities and its ornate twin from Hero up."""
    rarity = rarity_of(value)
    return icon(value, f"item_shapes/{shape}{'_ornate' if rarity >= 3 else ''}", tint or RARITY_TINTS[rarity])


def add_equipment():
    for first, group, english, korean, shape in EQUIPMENT_SLOTS:
        for value, step in enumerate(EQUIPMENT_STEPS, int(first)):
            image = shaped_icon(value, shape) if shape else f"weapon_icons/{ITEM_TYPES[value]}"
            name = (f"{step.english} {english}", f"{step.korean} {korean}")
            item(value, group, name, WORN, image, rarity_of(value), grade_of(value))


def add_rings():
    for number, (english, korean, tint) in enumerate(RING_COLOURS):
        for value, step in enumerate(RING_STEPS, 1501 + 100 * number):
            name = (f"{english} Ring of {step.english}", f"{step.korean}의 {korean} 반지")
            image = shaped_icon(value, "ring", tint)
            item(value, f"{english}Ring", name, WORN, image, rarity_of(value), grade_of(value))


def add_relics(first, relics):
    for value, (english, korean, picture) in enumerate(relics, first):
        item(value, "Item", (english, korean), ("Raises the level of this relic.", "이 유물의 레벨을 올립니다."),
             icon(value, picture), rarity_of(value))


def add_pets():
    for step, name in enumerate(PETS):
        portrait = f"portraits/{ITEM_TYPES[2001 + step]}"
        rarity = rarity_of(2001 + step)
        item(2001 + step, "Pet", name, ("Helps you while it is in your pet deck.", "펫 덱에 편성하면 힘을 보태 줍니다."),
             portrait, rarity)
        item(651 + step, "Item", (f"{name.english} Piece", f"{name.korean} 조각"),
             ("Raises this pet's grade, or merges into a rarer piece.", "펫의 등급을 올리거나 상위 조각으로 합성합니다."),
             portrait, rarity)


def add_costumes():
    for step, (body, weapon) in enumerate(zip(COSTUMES, WEAPON_COSTUMES)):
        rarity = 0 if step == 0 else 2 + step // 8
        look = ITEM_TYPES[2501 + step]
        item(2501 + step, "Costume", body, LOOKS, f"portraits/{look}", rarity, large_image=f"standing/{look}")
        item(2601 + step, "WeaponCostume", weapon, LOOKS, f"weapon_icons/{ITEM_TYPES[2601 + step]}", rarity)


add_equipment()
add_rings()
add_relics(551, RELICS)
add_relics(601, ANTIQUITY_RELICS)
add_pets()
add_costumes()
write()
