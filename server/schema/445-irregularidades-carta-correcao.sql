/* The key of a correction letter's irregularity, read by the client as it
   appends one. */

create sequence G_IRREGULARIDADESCARTACORRECAO;
