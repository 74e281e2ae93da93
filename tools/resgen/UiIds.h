// UiIds: names for the painters of UiPictures, one per interface picture.
#pragma once

namespace resgen::ui {

enum Id {
    MoneyBox,      // gamesceneMoneyBg.png: coin counter box
    MoneyIcon,     // money_icon_little.png: small coin
    AttackButton,  // btn_role1_attack.png: the big fist button
    MoveLeft,      // btn_to_left.png
    MoveRight,     // btn_to_right.png
    PauseButton,   // pasuebtn.png
    PortraitFrame, // role_icon_bg.png: portrait frame with bar grooves
    LifeBar,       // hero_life_red.png
    EnergyBar,     // hero_enegy_blue.png
    DigitsHero,    // roleBeHitNum.png: damage taken by the hero
    DigitsEnemy,   // monster_harm_num.png: damage dealt to enemies
    Minus,         // reduce1.png
    FingerGo,      // finger_go.png
    SpriteGo,      // sprite_go.png
    Empty,         // emptySprite.png
    Shadow,        // shadow.png
    Veil,          // battle_veil.png
    HitFlash,      // hit_flash.png
    DialogPause,   // result_pasue.png
    DialogWin,     // result_win.png
    DialogLose,    // result_loose.png
    DialogQuit,    // result_quit.png: the title's "leave the game?" question
    DialogButton,  // btn_mission_bg.png: blank dialog button
    StartButton,   // btn_first.png
    CloseButton,   // select_mission_close.png
    StagePlate,    // big_mission_text_bg.png
    Lock,          // state_lock.png
    BackButton,    // btn_map_back.png
    MissionPanel,  // choose_level_little_bg.png (exactly 960 x 640)
    MissionFrame,  // little_mission_front.png
    MissionLock,   // little_mission_lock_front.png
    PlayButton,    // btn_mission_play.png
    TopBanner,     // role_upgrade_top_banner.png
    AddMore,       // btn_add_more.png
    LeftPanel,     // choose_leftbg.png
    RightPanel,    // choose_rightbg.png
    BlankButton,   // btn_bg.png
    Stand,         // choose_role_under.png
    ArrowLeft,     // choose_to_left.png
    ArrowRight,    // choose_to_right.png
    PlayButton2,   // btn_mission_play_2.png
    UpgradeBanner, // role_upgrade_banner_bg.png
    ComingSoon,    // sprite_coming_soon.png
    Question,      // wen2.png
    UpgradeTop,    // upgrade_banner_top_bg.png
    UpgradeBottom, // upgrade_banner_bottom_bg.png
    SlotFrame,     // upgrade_small_icon_bg.png
    PipEmpty,      // skill_upgrade_empty.png
    PipFull,       // skill_upgrade_fill.png
};

} // namespace resgen::ui
