// Rig: the articulated fighter figure shared by the heroes and the enemies.
// A figure is a Look (proportions, colours, head style, prop) posed by a Pose
// (pelvis, torso lean, hand and foot targets solved by two-bone IK, prop angle
// and in-frame effects). Poses are keyframed in an Anim and interpolated to any
// frame count. Units are "figure units": a standing figure is about 100 tall,
// x points the way the fighter faces (right), y points up, the ground is y = 0.
#pragma once

#include "Palette.h"

#include <cairo.h>

#include <vector>

namespace resgen {

// A point or direction in figure units (or pixels where said).
struct Vec {
    double x = 0; // forward (figure units)
    double y = 0; // up (figure units)
};

// Head styles: each gives a figure its silhouette from the shoulders up.
enum class Head {
    Headband, // spiky dark hair and a long-tailed headband (hero 1)
    Helmet,   // round soldier helmet with a crest (hero 2)
    Ponytail, // hair with bangs and a long ribboned ponytail (hero 3)
    Spiky,    // short messy hair (street thug)
    Mohawk,   // shaved head with a tall crest
    Cap,      // cap with a forward visor
    Bald,     // shiny head and a beard
    Ninja,    // hood wrapped to the eyes
    Knight,   // closed helm with a visor slit and a plume
    Hood,     // pointed hood, glowing eyes in the shade
    Wolf,     // muzzle and pointed ears
    Ogre,     // horns and tusks
};

// What a fighter holds.
enum class Prop {
    None,
    Spear,   // long spear through the near hand (hero 2)
    Knife,   // short blade
    Blaster, // gun with a glowing muzzle
    Sword,   // curved sword
    Mace,    // short spiked mace (with a shield on the far arm)
    Staff,   // staff topped with a glowing orb
    Claws,   // three claws on each hand
    Club,    // huge spiked club (held in both hands)
};

// How a fighter looks: proportions in figure units, colours, head and prop.
struct Look {
    double scale = 1;     // pixels per figure unit
    double outline = 1.4; // outline width, pixels
    // proportions (figure units)
    double thigh = 23;    // hip to knee
    double shin = 21;     // knee to ankle
    double ankle = 4;     // ankle height above the sole
    double torso = 28;    // pelvis to shoulders
    double neck = 4;      // shoulders to the base of the head
    double headR = 9.5;   // head radius
    double upperArm = 15; // shoulder to elbow
    double foreArm = 14;  // elbow to wrist
    double hipW = 15;     // pelvis depth (front to back)
    double waistW = 13;   // waist depth
    double chestW = 19;   // chest depth
    double belly = 0;     // extra forward bulge of the belly
    double armW = 7;      // upper arm thickness
    double foreW = 6;     // forearm thickness
    double handR = 3.8;   // fist radius
    double thighW = 10;   // thigh thickness
    double shinW = 7.5;   // shin thickness
    double footLen = 11;  // heel to toe
    double propLen = 0;   // prop length (figure units), 0 = prop's default
    // colours
    Rgb skin = pal::skinLight;      // face and bare arms
    Rgb hair = hex(0x2a1d1a);       // hair, beard, fur
    Rgb top = pal::white;           // torso
    Rgb sleeve = pal::white;        // upper arm (skin when bare)
    Rgb cuff = pal::skinLight;      // forearm (skin when bare)
    Rgb hand = pal::skinLight;      // fist (glove colour)
    Rgb pants = pal::white;         // thighs and shins
    Rgb boots = hex(0x3a2b26);      // feet
    Rgb belt = hex(0x1c1c22);       // belt
    Rgb accent = pal::red;          // headband, crest, ribbon, trims
    Rgb eye = hex(0x1b1326);        // pupil (glowing kinds use a bright colour)
    Rgb propColour = pal::steel;    // metal of the prop
    Rgb glowColour = hex(0x7fe3ff); // colour of hand glows, trails and beams
    Head head = Head::Spiky;
    Prop prop = Prop::None;
    bool robe = false;      // a long coat skirt over the thighs
    bool tail = false;      // a bushy tail
    bool pads = false;      // shoulder armour plates
    bool shield = false;    // a shield on the far forearm
    bool sash = false;      // belt tails flowing behind
    bool lapel = false;     // crossed jacket opening showing the chest
    bool twoHanded = false; // the far hand grips the prop behind the near hand
    double gripGap = 14;    // distance between the two hands on a two-handed prop
    bool emblem = false;    // a star badge on the chest
};

// Which part leads a trail or a burst.
enum class Lead { HandNear = 0, HandFar = 1, FootNear = 2, FootFar = 3, PropTip = 4 };

// One pose of the figure (figure units and radians; angles grow counter-clockwise,
// so a positive lean tips the torso forward only when negated: lean > 0 = forward).
struct Pose {
    Vec hip{0, 46};       // pelvis, above the ground point
    double lean = 0.05;   // torso tilt from upright, radians, positive = forward
    double headTilt = 0;  // head tilt on the torso, radians, positive = chin down/forward
    Vec handNear{4, -24}; // near hand target relative to the near shoulder
    Vec handFar{-2, -24}; // far hand target relative to the far shoulder
    Vec footNear{5, 4};   // near ankle target
    Vec footFar{-5, 4};   // far ankle target
    double toeNear = 0;   // near foot pitch, radians, positive = toe up
    double toeFar = 0;    // far foot pitch, radians
    double prop = 0;      // prop angle, radians, 0 = pointing forward, positive = up
    double spin = 0;      // whole-figure turn about the pelvis, radians, positive = backward
    double breath = 0;    // chest swell, 0..1
    double sway = 0;      // robe hem swept back by this (running, falling), figure units; < 0 flares forward
    // in-frame effects
    double aura = 0;   // body aura strength, 0..1
    double glow = 0;   // glow on the lead part, 0..1
    double trail = 0;  // motion trail of the lead part, 0..1
    double burst = 0;  // impact flash at the lead part, 0..1
    double beam = 0;   // energy beam length from the near hand, figure units
    double ghost = 0;  // after-images of earlier poses, 0..1
    double shock = 0;  // ground shock ring radius, figure units
    double lead = 0;   // which part leads (a Lead value; rounded)
    double squint = 0; // eyes shut (hurt, down), 0..1
};

// Linear blend of two poses, t in 0..1.
Pose blend(const Pose& a, const Pose& b, double t);

// Easing of the segment that ends at a keyframe.
enum class Ease { Smooth, Linear, In, Out };

// A pose at a time (in frames).
struct Key {
    double t = 0;             // time, frames
    Pose pose;                // the pose
    Ease ease = Ease::Smooth; // easing from the previous key to this one
};

// Keyframed poses; looping animations wrap at `period` frames.
struct Anim {
    std::vector<Key> keys; // keys in ascending time
    double period = 0;     // loop length in frames; 0 = plays once, held at the ends
    // The pose at time t (frames).
    Pose at(double t) const;
};

// Where the figure's ground point lies in the frame, pixels (y down).
struct Ground {
    double x = 0; // pixels from the left
    double y = 0; // pixels from the top
};

// Draws the figure of `look` in pose `anim.at(t)` with its ground point at g.
// Trails and after-images read earlier poses from the same animation.
void drawFighter(cairo_t* cr, const Look& look, const Anim& anim, double t, Ground g);

// The solved joints of a pose, pixels (y down); props and effects use them.
struct Skeleton {
    Vec pelvis, chest, shoulderNear, shoulderFar, neck, headCentre;
    Vec elbowNear, handNear, elbowFar, handFar;
    Vec hipNear, kneeNear, ankleNear, toeNear, hipFar, kneeFar, ankleFar, toeFar;
    Vec propBase, propTip; // prop grip end and far end (pixels)
    double headAngle = 0;  // direction the face points, radians in pixel space (0 = right)
    double torsoAngle = 0; // pelvis-to-chest direction, radians in pixel space
    double scale = 1;      // pixels per figure unit
    double floorY = 0;     // the ground line under the figure, pixels from the top
};
Skeleton solve(const Look& look, const Pose& p, Ground g);
Vec leadPoint(const Skeleton& s, Lead lead);

// Head and prop drawing, one file each.
void drawHead(cairo_t* cr, const Look& look, const Skeleton& s, const Pose& p);
void drawHeadBack(cairo_t* cr, const Look& look, const Skeleton& s, const Pose& p);
void drawProp(cairo_t* cr, const Look& look, const Skeleton& s, const Pose& p);
void drawShield(cairo_t* cr, const Look& look, const Skeleton& s);

// Shape helpers in pixels: a tapered capsule from a to b, and a closed smooth curve.
void capsulePath(cairo_t* cr, Vec a, Vec b, double ra, double rb);
void smoothClosedPath(cairo_t* cr, const std::vector<Vec>& pts);
Vec add(Vec a, Vec b);
Vec sub(Vec a, Vec b);
Vec mul(Vec a, double k);
Vec rotate(Vec v, double angle);
double length(Vec v);
Vec lerp(Vec a, Vec b, double t);

} // namespace resgen
