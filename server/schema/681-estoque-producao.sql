/* Stock movements of production: the input lines of a phase, the postings
   of the order's last phase and the residues of a posting each post one
   movement (LANCAMENTOESTOQUE) naming the row by its origin key; the stock
   engine turns it into its postings.

   | row                | posts when                                        |
   |--------------------|---------------------------------------------------|
   | INSUMOSCONSUMIDOS  | the product has CONTROLAESTOQUE "S", the line has |
   |                    | no incoming invoice item (its invoice moves it)   |
   |                    | and a quantity                                    |
   | APONTAMENTOPRODUCAO| its phase is the order's last (highest CODIGO)    |
   |                    | when it is saved, the order's product has         |
   |                    | CONTROLAESTOQUE "S" and it has a quantity         |
   | RESIDUOSPRODUCAO   | the residue product has CONTROLAESTOQUE "S" and   |
   |                    | the row has a quantity                            |

   The movement: the order's company; DOCUMENTO the order's CODIGO; the
   product's stock unit; no LANCAMENTO number, INVENTARIO "N".
   - An input line: date DATA, its variant and QUANTIDADE, an exit ("S")
     through CONFIGURACAOPCP.FK_OPFISESTSAIDAMP and a return ("E") through
     FK_OPFISESTENTRADAMP; when the order's MATERIAPRIMACLIENTE is "S" the
     third-party operations FK_OPFISESTSAIDAMP3OS / FK_OPFISESTENTRADAMP3OS
     with the customer of the order's first origin as entity; unit value
     PRECOCUSTO, VALORTOTAL the quantity times it.
   - A posting: date DATATERMINO, else DATAINICIO; QUANTIDADEPRODUZIDA of
     the order's variant through FK_OPFISESTENTRADAPRODACABADO; unit value
     the product's PRECOCUSTO.
   - A residue: the posting's date; its variant and quantity through
     FK_OPFISESTENTRADARESIDUOS, valued 0 (the engine values it at the
     average).
   A needed operation the company has not configured refuses the save,
   naming the setting. A change of the row changes its movement in place,
   a deletion removes it; a posting's change of date carries to its
   residues.

   Lot and serial rows stay linked to their row and count in the lot
   balance through it; none is copied to the movement. A produced lot row
   without a stock takes the first stock of the finished-product entry
   operation. An input line without PRECOCUSTO takes the variant's average
   at its date in the company (the last posting's up to that date), else
   the product's PRECOCUSTO. */

set term ^ ;

/* The operation of a setting, refused when the company has none: SCOLUNA
   the setting's column of CONFIGURACAOPCP, SLEGENDA its caption. */
create or alter procedure P_OPERACAOPCP (
  IFK_EMPRESAS integer,
  SCOLUNA varchar(31),
  SLEGENDA varchar(120))
returns (
  IOPERACAO integer)
as
begin
  IOPERACAO = null;
  select case :SCOLUNA
           when 'FK_OPFISESTSAIDAMP' then FK_OPFISESTSAIDAMP
           when 'FK_OPFISESTENTRADAMP' then FK_OPFISESTENTRADAMP
           when 'FK_OPFISESTSAIDAMP3OS' then FK_OPFISESTSAIDAMP3OS
           when 'FK_OPFISESTENTRADAMP3OS' then FK_OPFISESTENTRADAMP3OS
           when 'FK_OPFISESTENTRADAPRODACABADO' then FK_OPFISESTENTRADAPRODACABADO
           when 'FK_OPFISESTENTRADARESIDUOS' then FK_OPFISESTENTRADARESIDUOS
         end
  from CONFIGURACAOPCP where FK_EMPRESAS = :IFK_EMPRESAS
  into :IOPERACAO;
  if (IOPERACAO is null) then
    exception E_ESTOQUEDOCUMENTO 'Configure a "' || SLEGENDA || '" na página Produção das configurações da empresa.';
  suspend;
end^

/* The movement of one production row: STIPO "I" an input line, "A" a
   posting, "R" a residue. Written when missing, changed in place when it
   differs, deleted when the row does not post (or no longer exists). */
create or alter procedure P_LANCAESTOQUEPRODUCAO (
  STIPO varchar(1),
  IPK integer)
as
declare variable MOVIMENTA boolean = false;
declare variable INSUMO integer;
declare variable APONTAMENTO integer;
declare variable RESIDUO integer;
declare variable LANCAMENTO integer;
declare variable ORDEM integer;
declare variable EMPRESA integer;
declare variable ENTIDADE integer;
declare variable DATA date;
declare variable DOCUMENTO varchar(15);
declare variable OPERACAO integer;
declare variable GRADE integer;
declare variable UNIDADE integer;
declare variable QUANTIDADE numeric(18,6);
declare variable VALORUNITARIO numeric(18,6);
declare variable VALORTOTAL numeric(18,2);
declare variable DIRECAO varchar(1);
declare variable CLIENTE varchar(1);
begin
  if (STIPO = 'I') then
  begin
    INSUMO = IPK;
    select coalesce(P.CONTROLAESTOQUE = 'S' and I.FK_ITENSNOTAENTRADA is null and coalesce(I.QUANTIDADE, 0) <> 0,
                    false),
      OP.PK, OP.FK_EMPRESAS, I.DATA, OP.CODIGO, I.FK_GRADEPRODUTO, P.FK_UNIDADEESTOQUE, I.QUANTIDADE, I.PRECOCUSTO,
      I.ENTRADASAIDA, coalesce(OP.MATERIAPRIMACLIENTE, 'N')
    from INSUMOSCONSUMIDOS I
    join FASESORDEMPRODUCAO F on F.PK = I.FK_FASESORDEMPRODUCAO
    join ORDEMPRODUCAO OP on OP.PK = F.FK_ORDEMPRODUCAO
    left join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO
    left join PRODUTOS P on P.PK = G.FK_PRODUTOS
    where I.PK = :IPK
    into :MOVIMENTA, :ORDEM, :EMPRESA, :DATA, :DOCUMENTO, :GRADE, :UNIDADE, :QUANTIDADE, :VALORUNITARIO,
      :DIRECAO, :CLIENTE;
    if (MOVIMENTA) then
    begin
      if (CLIENTE = 'S') then
      begin
        if (DIRECAO = 'E') then
          select IOPERACAO from P_OPERACAOPCP(:EMPRESA, 'FK_OPFISESTENTRADAMP3OS',
            'Operação Física Estoque de Entrada de Matéria Prima / Insumos - Estoque de Clientes') into :OPERACAO;
        else
          select IOPERACAO from P_OPERACAOPCP(:EMPRESA, 'FK_OPFISESTSAIDAMP3OS',
            'Operação Física Estoque de Saída de Matéria Prima / Insumos - Estoque de Clientes') into :OPERACAO;
        select first 1 coalesce(R.FK_ENTIDADES, PV.FK_ENTIDADES, NE.FK_ENTIDADES)
        from ORIGEMPRODUCAO R
        left join ENTREGAPEDIDOVENDA EP on EP.PK = R.FK_ENTREGAPEDIDOVENDA
        left join ITENSPEDIDOVENDA IP on IP.PK = EP.FK_ITENSPEDIDOVENDA
        left join PEDIDOVENDA PV on PV.PK = IP.FK_PEDIDOVENDA
        left join ITENSNOTAENTRADA IE on IE.PK = R.FK_ITENSNOTAENTRADA
        left join NOTAFISCALENTRADA NE on NE.PK = IE.FK_NOTAFISCALENTRADA
        where R.FK_ORDEMPRODUCAO = :ORDEM
        order by R.PK
        into :ENTIDADE;
      end
      else if (DIRECAO = 'E') then
        select IOPERACAO from P_OPERACAOPCP(:EMPRESA, 'FK_OPFISESTENTRADAMP',
          'Operação Física Estoque de Entrada de Matéria Prima / Insumos - Estoque Próprio') into :OPERACAO;
      else
        select IOPERACAO from P_OPERACAOPCP(:EMPRESA, 'FK_OPFISESTSAIDAMP',
          'Operação Física Estoque de Saída de Matéria Prima / Insumos - Estoque Próprio') into :OPERACAO;
    end
  end
  else if (STIPO = 'A') then
  begin
    APONTAMENTO = IPK;
    select coalesce(P.CONTROLAESTOQUE = 'S' and coalesce(A.QUANTIDADEPRODUZIDA, 0) <> 0
                    and F.CODIGO = (select max(U.CODIGO) from FASESORDEMPRODUCAO U
                                    where U.FK_ORDEMPRODUCAO = F.FK_ORDEMPRODUCAO), false),
      OP.FK_EMPRESAS, coalesce(A.DATATERMINO, A.DATAINICIO), OP.CODIGO, OP.FK_GRADEPRODUTO, P.FK_UNIDADEESTOQUE,
      A.QUANTIDADEPRODUZIDA, P.PRECOCUSTO
    from APONTAMENTOPRODUCAO A
    join FASESORDEMPRODUCAO F on F.PK = A.FK_FASESORDEMPRODUCAO
    join ORDEMPRODUCAO OP on OP.PK = F.FK_ORDEMPRODUCAO
    left join GRADEPRODUTO G on G.PK = OP.FK_GRADEPRODUTO
    left join PRODUTOS P on P.PK = G.FK_PRODUTOS
    where A.PK = :IPK
    into :MOVIMENTA, :EMPRESA, :DATA, :DOCUMENTO, :GRADE, :UNIDADE, :QUANTIDADE, :VALORUNITARIO;
    if (MOVIMENTA) then
      select IOPERACAO from P_OPERACAOPCP(:EMPRESA, 'FK_OPFISESTENTRADAPRODACABADO',
        'Operação Física Estoque de Entrada de Produtos Acabados') into :OPERACAO;
  end
  else if (STIPO = 'R') then
  begin
    RESIDUO = IPK;
    select coalesce(P.CONTROLAESTOQUE = 'S' and coalesce(R.QUANTIDADE, 0) <> 0, false),
      OP.FK_EMPRESAS, coalesce(A.DATATERMINO, A.DATAINICIO), OP.CODIGO, R.FK_GRADEPRODUTO, P.FK_UNIDADEESTOQUE,
      R.QUANTIDADE
    from RESIDUOSPRODUCAO R
    join APONTAMENTOPRODUCAO A on A.PK = R.FK_APONTAMENTOPRODUCAO
    join FASESORDEMPRODUCAO F on F.PK = A.FK_FASESORDEMPRODUCAO
    join ORDEMPRODUCAO OP on OP.PK = F.FK_ORDEMPRODUCAO
    left join GRADEPRODUTO G on G.PK = R.FK_GRADEPRODUTO
    left join PRODUTOS P on P.PK = G.FK_PRODUTOS
    where R.PK = :IPK
    into :MOVIMENTA, :EMPRESA, :DATA, :DOCUMENTO, :GRADE, :UNIDADE, :QUANTIDADE;
    if (MOVIMENTA) then
      select IOPERACAO from P_OPERACAOPCP(:EMPRESA, 'FK_OPFISESTENTRADARESIDUOS',
        'Operação Física Estoque de Entrada de Resíduos') into :OPERACAO;
  end
  else
    exception E_ESTOQUEDOCUMENTO 'Tipo de documento desconhecido: ' || coalesce(STIPO, '');

  select min(PK) from LANCAMENTOESTOQUE
  where FK_INSUMOSCONSUMIDOS = :INSUMO or FK_APONTAMENTOPRODUCAO = :APONTAMENTO or FK_RESIDUOSPRODUCAO = :RESIDUO
  into :LANCAMENTO;
  delete from LANCAMENTOESTOQUE
  where (FK_INSUMOSCONSUMIDOS = :INSUMO or FK_APONTAMENTOPRODUCAO = :APONTAMENTO or FK_RESIDUOSPRODUCAO = :RESIDUO)
    and (not :MOVIMENTA or PK <> :LANCAMENTO);
  if (not MOVIMENTA) then
    exit;

  VALORTOTAL = coalesce(F_MULTIPLICAVALOR(QUANTIDADE, VALORUNITARIO), 0);
  if (LANCAMENTO is null) then
    insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTOS, FK_INSUMOSCONSUMIDOS,
      FK_APONTAMENTOPRODUCAO, FK_RESIDUOSPRODUCAO, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA, DATALANCAMENTO, DOCUMENTO,
      INVENTARIO, QUANTIDADE, VALORTOTAL, VALORUNITARIO)
    values (:EMPRESA, :ENTIDADE, :GRADE, :INSUMO, :APONTAMENTO, :RESIDUO, :OPERACAO, :UNIDADE, :DATA, :DOCUMENTO,
      'N', :QUANTIDADE, :VALORTOTAL, :VALORUNITARIO);
  else
    update LANCAMENTOESTOQUE set FK_EMPRESAS = :EMPRESA, FK_ENTIDADES = :ENTIDADE, FK_GRADEPRODUTOS = :GRADE,
      FK_OPFISICAESTOQUE = :OPERACAO, FK_UNIDADEMEDIDA = :UNIDADE, DATALANCAMENTO = :DATA, DOCUMENTO = :DOCUMENTO,
      INVENTARIO = 'N', QUANTIDADE = :QUANTIDADE, VALORTOTAL = :VALORTOTAL, VALORUNITARIO = :VALORUNITARIO
    where PK = :LANCAMENTO
      and (FK_EMPRESAS is distinct from :EMPRESA or FK_ENTIDADES is distinct from :ENTIDADE
           or FK_GRADEPRODUTOS is distinct from :GRADE or FK_OPFISICAESTOQUE is distinct from :OPERACAO
           or FK_UNIDADEMEDIDA is distinct from :UNIDADE or DATALANCAMENTO is distinct from :DATA
           or DOCUMENTO is distinct from :DOCUMENTO or INVENTARIO is distinct from 'N'
           or QUANTIDADE is distinct from :QUANTIDADE or VALORTOTAL is distinct from :VALORTOTAL
           or VALORUNITARIO is distinct from :VALORUNITARIO);
end^

/* An input line without a price takes the variant's average at its date
   in the order's company (the last posting's), else the product's cost. */
create trigger T_INSUMOSCONSUMIDOS_CUSTO for INSUMOSCONSUMIDOS active before insert or update position 10
as
begin
  if (new.PRECOCUSTO is null) then
    new.PRECOCUSTO = coalesce(
      (select first 1 M.PRECOMEDIO from MOVIMENTOESTOQUE M
       where M.FK_GRADEPRODUTO = new.FK_GRADEPRODUTO and M.DATALANCAMENTO <= new.DATA
         and M.FK_EMPRESAS = (select OP.FK_EMPRESAS from FASESORDEMPRODUCAO F
                              join ORDEMPRODUCAO OP on OP.PK = F.FK_ORDEMPRODUCAO
                              where F.PK = new.FK_FASESORDEMPRODUCAO)
       order by M.DATALANCAMENTO desc, M.ORDEMPARASALDO desc, M.FK_LANCAMENTOESTOQUE desc, M.PK desc),
      (select P.PRECOCUSTO from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS
       where G.PK = new.FK_GRADEPRODUTO));
end^

create trigger T_INSUMOSCONSUMIDOS_ESTOQUE for INSUMOSCONSUMIDOS active after insert or update position 10
as
begin
  execute procedure P_LANCAESTOQUEPRODUCAO('I', new.PK);
end^

create trigger T_INSUMOSCONSUMIDOS_EXCLUI for INSUMOSCONSUMIDOS active before delete position 10
as
begin
  delete from LANCAMENTOESTOQUE where FK_INSUMOSCONSUMIDOS = old.PK;
end^

/* A posting's movement, and its residues' (their date is the posting's). */
create trigger T_APONTAMENTOPRODUCAO_ESTOQUE for APONTAMENTOPRODUCAO active after insert or update position 10
as
declare variable RESIDUO integer;
begin
  execute procedure P_LANCAESTOQUEPRODUCAO('A', new.PK);
  if (updating) then
    for select PK from RESIDUOSPRODUCAO where FK_APONTAMENTOPRODUCAO = new.PK into :RESIDUO do
      execute procedure P_LANCAESTOQUEPRODUCAO('R', :RESIDUO);
end^

create trigger T_APONTAMENTOPRODUCAO_EXCLUI for APONTAMENTOPRODUCAO active before delete position 10
as
begin
  delete from LANCAMENTOESTOQUE where FK_APONTAMENTOPRODUCAO = old.PK;
  delete from LANCAMENTOESTOQUE L
    where L.FK_RESIDUOSPRODUCAO in (select R.PK from RESIDUOSPRODUCAO R where R.FK_APONTAMENTOPRODUCAO = old.PK);
end^

create trigger T_RESIDUOSPRODUCAO_ESTOQUE for RESIDUOSPRODUCAO active after insert or update position 10
as
begin
  execute procedure P_LANCAESTOQUEPRODUCAO('R', new.PK);
end^

create trigger T_RESIDUOSPRODUCAO_EXCLUI for RESIDUOSPRODUCAO active before delete position 10
as
begin
  delete from LANCAMENTOESTOQUE where FK_RESIDUOSPRODUCAO = old.PK;
end^

/* A produced lot row without a stock takes the first stock of the
   finished-product entry operation of its order's company. */
create trigger T_MOVTOLOTEPRODUTO_PRODUCAO for MOVTOLOTEPRODUTO active before insert or update position 2
as
begin
  if (new.FK_APONTAMENTOPRODUCAO is not null and new.FK_ESTOQUE is null) then
    select O.FK_ESTOQUELCTO1
    from APONTAMENTOPRODUCAO A
    join FASESORDEMPRODUCAO F on F.PK = A.FK_FASESORDEMPRODUCAO
    join ORDEMPRODUCAO OP on OP.PK = F.FK_ORDEMPRODUCAO
    join CONFIGURACAOPCP C on C.FK_EMPRESAS = OP.FK_EMPRESAS
    join OPFISICAESTOQUE O on O.PK = C.FK_OPFISESTENTRADAPRODACABADO
    where A.PK = new.FK_APONTAMENTOPRODUCAO
    into new.FK_ESTOQUE;
end^

set term ; ^
