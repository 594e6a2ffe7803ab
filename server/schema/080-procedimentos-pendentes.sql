/* The procedures whose bodies belong to later work: this file is the list
   of them. Each is declared with the arguments its callers pass and the
   result columns they read, and for now answers no row (it holds a SUSPEND
   that never runs, so that it can be selected from); one that its callers
   run only for its effect raises E_PROCEDIMENTOPENDENTE instead of doing
   nothing. The work that writes a body replaces the declaration in a
   later script and takes the procedure out of this list. Beside each: the
   modules that call it. Texts longer than 8191 characters are in WIN1252,
   as in the tables. */

create exception E_PROCEDIMENTOPENDENTE 'Procedimento ainda não disponível neste banco de dados.';

set term ^ ;

/* DMProcedures. The alerts of the main window, one kind per area, each
   added by its area's work: invoices to check, NF-e number gaps, RPS to
   send, correction letters, currency values, sales orders due and rentals
   ending. */
create or alter procedure P_ALERTASSISTEMA (
  IPKSISTEMA integer,
  IPKUSUARIO integer)
returns (
  IFK_EMPRESAS integer,
  SNOMEEMPRESA varchar(60),
  IPKALERTA integer,
  SALERTA varchar(200),
  IRETORNOAUX integer,
  DRETORNOAUX date,
  SRETORNOAUX varchar(200))
as
begin
  if (false) then
    suspend;
end^

set term ; ^
