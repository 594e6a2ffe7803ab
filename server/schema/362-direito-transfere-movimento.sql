/* The transfer of an entity's movement moves the default customer of the
   store settings too, which the common modules' database user may not write:
   the procedure holds that right itself. */
grant update on CONFIGURACAOLOJA to procedure PROC_TRANSFEREMOVIMENTOENTIDADE;
