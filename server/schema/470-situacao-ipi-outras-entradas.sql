/* The IPI situation of other entries (CST 49), which an entry from an exit's
   "Outras saídas" (CST 99) takes. */

insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO)
  select coalesce(max(PK), 0) + 1, 49, 'Outras entradas' from SITUACAOTRIBUTARIAIPI
  where not exists (select 1 from SITUACAOTRIBUTARIAIPI where CODIGO = 49);
