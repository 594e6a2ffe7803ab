/* Operations meant for an inventory count (LANCAMENTOINVENTARIO "S"): the
   counted stock's import posts its differences only through them. Rows
   already there are not. */

alter table OPFISICAESTOQUE add LANCAMENTOINVENTARIO varchar(1) default 'N';

update OPFISICAESTOQUE set LANCAMENTOINVENTARIO = 'N';
