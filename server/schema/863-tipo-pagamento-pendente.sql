/* Payment kind 7, "Pendente", of the receivables' installments: it leaves
   the installment open (no settlement), as kinds 6 to 9 do, so it is no
   settlement kind and the counter sale's payment list does not offer it; a
   payment condition of this kind makes the cash register receive the
   installments as pending, and a cash desk's pending-titles query lists
   them. The table is static: the row is the same in every database. */

update or insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANABAIXAPAGAR, USANABAIXARECEBER,
  USANOCAIXA, USANOCONTASPAGAR, USANOCONTASRECEBER)
values (7, 7, 'Pendente', 'N', 'N', 'N', 'N', 'S')
matching (PK);
