/* The item taxes' settings the law leaves to a state or to the company.
   - ESTADOS.DIFALBASEDUPLA 'S': the state takes the difference of rates on
     a sale to a buyer who is not an ICMS contributor on the double base
     (the origin's ICMS out, the value grossed up by the internal rate);
     FCPNABASEDUPLA 'S': its FCP enters that gross-up with the rate. Seeded
     'S' for the states that adopted the double base; the accountant may
     change them.
   - CONFIGURACAOLOJA.DESCONTOFORABASEIPI 'S' (the default): the
     unconditional discount leaves the IPI base.
   - STDIGITADA 1 on an invoice's or an order's item: its ST base and value
     were typed on the tax dialog and stay when no margin gives ST.
   - An order's item carries the partial deferral of CST 51 as an
     invoice's does: the deferred percentage and value and the operation's
     ICMS.
   - The ST margins and the reductions hold four decimals (the items' ST
     reductions, already numeric(18,2), keep their scale: Firebird cannot
     widen it within 18 digits). */

alter table ESTADOS add DIFALBASEDUPLA varchar(1) default 'N';
alter table ESTADOS add FCPNABASEDUPLA varchar(1) default 'N';
alter table CONFIGURACAOLOJA add DESCONTOFORABASEIPI varchar(1) default 'S';
alter table ITENSNOTAFISCALSAIDA add STDIGITADA smallint;
alter table ITENSPEDIDOVENDA add STDIGITADA smallint;
alter table ITENSPEDIDOVENDA add PERCICMSDIFERIDO numeric(9,2);
alter table ITENSPEDIDOVENDA add VALORICMSDIFERIDO numeric(18,2);
alter table ITENSPEDIDOVENDA add VALORICMSOPERACAO numeric(18,2);

alter table PRODUTOS alter column MARGEMSUBSTRIBUTARIA type numeric(18,4);
alter table PRODUTOS alter column REDUCAOICMS type numeric(18,4);
alter table PRODUTOS alter column REDUCAOICMSST type numeric(18,4);
alter table CLASSIFICACAOFISCALIPI alter column MARGEMSUBSTRIBUTARIA type numeric(18,4);
alter table CLASSIFICACAOFISCALIPI alter column REDUCAOICMS type numeric(18,4);
alter table FORNECEDORPRODUTO alter column IVASUBSTTRIB type numeric(18,4);
alter table SITUACAOTRIBUTARIAICMSPORESTADO alter column IVAIMPORTADOS type numeric(18,4);
alter table SITUACAOTRIBUTARIAICMSPORESTADO alter column IVASIMPLESNACIONAL type numeric(18,4);
alter table SITUACAOTRIBUTARIAICMSPORESTADO alter column IVASUBSTTRIB type numeric(18,4);
alter table SITUACAOTRIBUTARIAICMSPORESTADO alter column REDUCAOICMSINTERNA type numeric(18,4);
alter table SITUACAOTRIBUTARIAICMSPORESTADO alter column REDUCAOICMSST type numeric(18,4);
alter table FORMACAOPRECO alter column IVAICMSSUBSTTRIB type numeric(18,4);
alter table FORMACAOPRECO alter column REDUCAOICMS type numeric(18,4);
alter table FORMACAOPRECO alter column REDUCAOICMSSUBSTTRIB type numeric(18,4);
alter table ITENSORCAMENTO alter column IVASUBSTTRIB type numeric(18,4);
alter table ITENSORCAMENTO alter column REDUCAOICMS type numeric(18,4);
alter table ITENSORCAMENTO alter column REDUCAOICMSSUBSTTRIB type numeric(18,4);
alter table ITENSPEDIDOVENDA alter column IVASUBSTTRIB type numeric(18,4);
alter table ITENSPEDIDOVENDA alter column REDUCAOICMS type numeric(18,4);
alter table ITENSNOTAFISCALSAIDA alter column IVASUBSTTRIB type numeric(18,4);
alter table ITENSNOTAFISCALSAIDA alter column REDUCAOICMS type numeric(18,4);
alter table ITENSNOTAFISCALSAIDA alter column REDUCAOICMSEFETIVO type numeric(18,4);
alter table ITENSNOTAENTRADA alter column IVASUBSTTRIB type numeric(18,4);
alter table ITENSNOTAENTRADA alter column REDUCAOICMS type numeric(18,4);
alter table ITENSPEDIDOCOMPRA alter column IVASUBSTTRIB type numeric(18,4);
alter table ITENSPEDIDOCOMPRA alter column REDUCAOICMS type numeric(18,4);

update ESTADOS set DIFALBASEDUPLA = 'N', FCPNABASEDUPLA = 'N';
update ESTADOS set DIFALBASEDUPLA = 'S', FCPNABASEDUPLA = 'S'
where SIGLAESTADOS in ('AL', 'BA', 'GO', 'MG', 'MS', 'PA', 'PB', 'PE', 'PI', 'PR', 'RJ', 'RN', 'RO', 'RR');
update CONFIGURACAOLOJA set DESCONTOFORABASEIPI = 'S';
