/*
 * Maps a topic index to its pop-up name and its manual text. Both functions pass the index through
 * Topic, which sends any index outside 0 to kManualTopicCount - 1 to 0, so a bad index reaches
 * each switch's default case. The case numbers follow the pop-up order. The manual window stores
 * each text in the holder label of the same index. Adding a topic therefore needs a case in both
 * switches, a larger kManualTopicCount and a new holder there.
 */
#include "infowindows/manual_texts.h"

namespace {
// Examples: index 9 with a count of 9 fails the bound and gives 0, and -1 gives 0 as well.
int Topic(int index) { return index >= 0 && index < kManualTopicCount ? index : 0; }
}  // namespace

QString ManualTopicName(int index) {
  // Topic 0 has no case of its own; the default case names it, and that default also covers every
  // index Topic clamped.
  switch (Topic(index)) {
    // Cases 1 to 8 follow the holder order zSetParms, zRun, zSetGens, zSetLineMode, zSetColor,
    // zClear, zRestore, zParms.
    case 1: return QStringLiteral("Setting the parameters");
    case 2: return QStringLiteral("Running the simulation");
    case 3: return QStringLiteral("Setting the number of generations");
    case 4: return QStringLiteral("Setting the graph line mode");
    case 5: return QStringLiteral("Setting the graph line color");
    case 6: return QStringLiteral("Clearing the graph");
    case 7: return QStringLiteral("Restoring all settings to default values");
    case 8: return QStringLiteral("The parameters");
    // The default gives the name of topic 0, which the pop-up shows first.
    default: return QStringLiteral("Introduction");
  }
}

// The window shows CR as a line break; "\r\r" ends a heading, "\r\r\r" a section.
QString ManualTopicText(int index) {
  // The clamp is the same one ManualTopicName uses, so a topic's name and its text always belong
  // together, even for a bad index.
  switch (Topic(index)) {
    // This text has no CR, so it shows as one paragraph after the leading CR that the manual
    // window adds on a topic change.
    case 1:
      return QStringLiteral(
          "You set the parameters by typing values into the boxes of the Quintaro window. "
          "For example, to make the starting frequency of allele A1 0.01, double-click the box "
          "labelled \"Starting frequency of allele A1\" and type 0.01.");
    // The menu name and key combination here are plain text; they are not read from the menu bar.
    case 2:
      return QStringLiteral(
          "There are three ways to run the simulation: choose Run from the Simulation menu, "
          "press the keys \"command-R\", or click the Run button.");
    // The 500 generations and the pop-up's position are stated only in this text and must be kept
    // in step with the main window by hand.
    case 3:
      return QStringLiteral(
          "By default the simulation runs for 500 generations. To choose another number of "
          "generations, use the pop-up menu at the lower right corner of the graph.");
    // The radio-button labels quoted here are text only and are not checked against the controls.
    case 4:
      return QStringLiteral(
          "By default the graph clears itself at the start of each run, so only the newest line "
          "is shown. To draw a new run on top of the previous one, click the \"Multiple\" radio "
          "button under \"Graph lines\" at the bottom right of the Quintaro window.");
    // The count of eight colours and the Auto choice are described here only; nothing in this
    // function reads the palette.
    case 5:
      return QStringLiteral(
          "To set the color of the line for the next run, click on the color you want in the "
          "palette at the lower right of the Quintaro window. The current color is shown in the "
          "larger rectangle to the left of the palette. If you choose Auto, the program will "
          "cycle through all eight colors by itself, giving each new run the next color.");
    // As in topic 2, the shortcut named here is plain text.
    case 6:
      return QStringLiteral(
          "To clear the graph and leave the parameters unchanged, choose Clear from the "
          "Simulation menu, press the keys \"command-K\", or click the Clear button.");
    // The Reset shortcut is likewise fixed text.
    case 7:
      return QStringLiteral(
          "To clear the graph and restore every setting to its default value, choose Reset from "
          "the Simulation menu, press the keys \"command-D\", or click the Reset button.");
    // This is the only topic with headings, built with the CR pattern given above the function.
    case 8:
      return QStringLiteral(
          "Starting frequency of allele A1\r\r"
          "This is the frequency of allele A1 in the population at the start of the run. The "
          "frequency of allele A2 follows by subtraction from one. The value should lie between "
          "zero and one.\r\r\r"
          "Fitness of genotypes A1A1, A1A2, and A2A2\r\r"
          "These are the relative fitnesses of the three genotypes, that is, the relative "
          "probability that an individual of each genotype survives to reproduce. The values "
          "should be positive. Only their values relative to each other matter: fitnesses of 1, "
          "0.9 and 0.8 give the same result as fitnesses of 10, 9 and 8.\r\r\r"
          "Mutation rates\r\r"
          "These are the rates at which copies of allele A1 turn into allele A2, and copies of "
          "allele A2 turn into allele A1, in each generation. Each rate should lie between zero "
          "and one.\r\r\r"
          "Fraction of migrants\r\r"
          "This is the fraction of the individuals in each generation that are migrants newly "
          "arrived from another population. The value should lie between zero and one.\r\r\r"
          "Frequency of allele A1 in the source population\r\r"
          "This is the frequency of allele A1 among the newly arrived migrants. The value should "
          "lie between zero and one.\r\r\r"
          "Population size\r\r"
          "By default the population size is infinite, and the population then follows a "
          "deterministic equation: the same parameters always give the same result. If you "
          "enter a positive integer, the population is finite, and the allele frequencies of "
          "each generation are found by sampling from the gene pool of the previous generation. "
          "The sampling adds genetic drift, so repeated runs give different lines.\r\r\r"
          "Coefficient of inbreeding\r\r"
          "The coefficient of inbreeding, also called F, is the probability that the two alleles "
          "of an individual are identical by descent. A value of 0 means random mating; a value "
          "of 0.5 corresponds to selfing in a population that had mated at random until then. "
          "The program holds F constant across generations, whereas in a population that "
          "inbreeds regularly every generation, such as by selfing, F would grow over time.");
    // This is topic 0, also returned for any clamped index. The HelpText field starts with this
    // text, without a leading CR, before any topic is chosen.
    default:
      return QStringLiteral(
          "Quintaro simulates evolution at a single locus in an ideal population of imaginary "
          "organisms. The locus has two alleles, A1 and A2. You enter values for parameters that "
          "control selection, mutation, migration, genetic drift and inbreeding. While the "
          "simulation runs, the program plots the frequency of allele A1 over time, generation "
          "by generation.");
  }
}
