/*
 * Builds the SQL texts of the outgoing invoice and ties them, in one constant definition, to
 * transactions, updates, queries and providers. These refer to one another by name, so a query,
 * its update and its provider must be renamed together. QNotaSaida is the root of the nest: each
 * detail names a master in Mestre and reads with :Pk, the key of the master's row, down to
 * QNotaSaida, QVendedores, QItensVendedor. The nest shares trNotaSaida, while lookups such as
 * QSerieNF and QDuplicaNF name transactions of their own. The text constants must stay above the
 * definition, because objects of one source file are initialised in order of appearance.
 */
#include <string>

#include "server/modules/Modulos.h"
#include "server/modules/balcao/ConsultasCaixa.h"
#include "server/modules/faturamento/ColunasNotaSaida.h"
#include "server/modules/financeiro/DetalhesTitulo.h"
#include "server/modules/TipoSelect.h"

// The outgoing invoice as one nest (header, items with their deliveries,
// returns, import additions, batches, serial numbers, exports, fuel and
// rental rows, sellers with their per-item commissions, the receivable
// title with its installments and apportionments, the addresses, the
// referenced documents, the import declarations, the orders and the
// correction letters) and the services the invoice forms call around it.
namespace {

// A nested level of the invoice in its transaction. The rows the client
// inserts without a key read it as an expression: the insert leaves it to
// the table's trigger, and the key still finds the row a modify or delete
// changes.
DefinicaoQuery DetalheNota(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                           const char* FieldLink) {
  // Sql comes by value and is moved, so callers can pass a literal, a shared constant or a text
  // just concatenated. The transaction is fixed here, which keeps a detail from being declared
  // outside the invoice's own. Mestre may itself be a detail: in QItensVendedor, :Pk is the key of
  // a QVendedores row, not of the invoice, so changing a master changes what the where clause
  // compares. QCartaCorrecao passes an empty Atualizacao and FieldLink, as it names no update. All
  // four names are plain strings, so a misspelled one still compiles. Designated initialisers must
  // follow the order in which the struct declares its fields.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "trNotaSaida",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// The invoices of one company and kind (goods "N" or services "S"): one key
// or all, those of the last days and those of one series; 0 imposes
// nothing. NotaComplementar is "S" for a complementary invoice (purpose 2).
const std::string SqlNotaSaida =
    "select " + ColunasNotaSaida::Lista(ColunasNotaSaida::Cabecalho(), ", ", "N.@") + ",\n"
    "  cast(O.FK_SERIENOTA as integer) as FK_SerieNFOrigem, E.Nome as NOMECLIENTES, E.Codigo as CodigoCliente,\n"
    "  E.CNPJ as CNPJCliente, S.CODSERIENOTA, OP.CodigoOpNota, OP.Descricao as DescricaoOpNota,\n"
    "  cast((select cResult from P_PedidosNotaFiscal(N.Pk, 'S')) as varchar(2048)) as PedidosVenda,\n"
    "  cast(iif(N.Fk_FinalidadeEmissaoNF = 2, 'S', 'N') as varchar(1)) as NotaComplementar\n"
    "from NotaFiscalSaida N\n"
    "  left outer join NotaFiscalSaida O on O.Pk = N.FK_NFOrgigemNFComplemnetar\n"
    "  left outer join Entidades E on E.Pk = N.FK_Entidades\n"
    "  left outer join SerieNota S on S.Pk = N.FK_SerieNota\n"
    "  left outer join OpNotaFiscal OP on OP.Pk = N.FK_OpNotaFiscal\n"
    "where " + ChaveOuTodas("N") + "\n"
    "  and N.FK_EMPRESAS = :FK_EMPRESAS\n"
    "  and N.NotaServico = :cNotaServico\n"
    "  and (cast(:iUltimosDias as integer) = 0 or N.DataEmissao >= current_date - cast(:iUltimosDias as integer))\n"
    "  and (cast(:iPkSerieNF as integer) = 0 or N.FK_SerieNota = :iPkSerieNF)";


// Each item column through Formato, where @ stands for its name, joined by
// Separador; the item's product code is written besides them, from the
// grid product's.
std::string ListaItem(const char* Separador, const char* Formato) {
  // Passes no Fora, so the full item list goes into the select, the insert and the update, and a
  // column added to Itens() reaches all three. For columns A and B, "I.@" gives "I.A, I.B", ":@"
  // gives ":A, :B" and "@ = :@" gives "A = :A, B = :B". The insert calls this once for its columns
  // and once for its values, and they match by position only because both calls walk the same
  // list. CodigoProduto must stay out of that list: the three statements add it by hand, and an
  // insert or update naming it twice would be rejected.
  return ColunasNotaSaida::Lista(ColunasNotaSaida::Itens(), Separador, Formato);
}

// The item's code as written: the one given, else its product grade's.
const std::string CodigoProdutoItem =
    "coalesce(nullif(cast(:CodigoProduto as varchar(60)), ''),\n"
    "  (select G.CodigoProduto from GradeProduto G where G.Pk = :FK_GradeProdutos))";

// The items with their product's read-only fields and the values taken from
// the invoice's price table, customer and own ICMS operation; the join on
// the ICMS procedure is always true, so an item stays when it answers
// nothing.
const std::string SqlItensNota =
    "select " + ListaItem(", ", "I.@") + ",\n"
    "  G.CodigoProduto, PR.FK_TipoProduto, PR.ControlaLoteProduto, PR.ControlaNumeroSerie, PR.PercDescontoMaximo,\n"
    "  PR.QtdeEmbalagem, PR.FK_UnidadeEmbalagem, PR.FK_MensagemPadrao, PR.CalculaComissao,\n"
    "  M.Referencia as ReferenciaMensagem, U.CodigoUnidade, NF.LancaMatPrimaBenef, NF.GeraFinanceiro,\n"
    "  NF.Faturamento, NF.DestacaDadosFCINF, FCI.CodigoFCI, FCI.ConteudoImportacao,\n"
    "  (select first 1 PV.PercentualComissao from PrecoVenda PV\n"
    "    where PV.FK_TabelaPrecoVenda = N.FK_TabelaPrecoVenda and PV.FK_Produtos = G.FK_Produtos\n"
    "    order by PV.Pk) as PercentualComissao,\n"
    "  (select nResult from Proc_QtdeFaturadaPedido(I.Pk, 'S')) as QtdePedido,\n"
    "  (select first 1 CP.CodigoProdutoCliente from ClienteProduto CP\n"
    "    where CP.FK_Produtos = G.FK_Produtos and CP.FK_Entidades = N.FK_Entidades\n"
    "    order by CP.Pk) as CodigoProdutoCliente,\n"
    "  ST.nAliquotaIcms as AliquotaIcmsOpPropria, ST.nReducaoIcms as ReducaoIcmsOpPropria\n"
    "from ItensNotaFiscalSaida I\n"
    "  join NotaFiscalSaida N on N.Pk = I.FK_NotaFiscalSaida\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "  left outer join MensagemPadrao M on M.Pk = PR.FK_MensagemPadrao\n"
    "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
    "  left outer join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
    "  left outer join ProdutosFCI FCI on FCI.Pk = I.FK_ProdutosFCI\n"
    "  left outer join P_SitTributIcmsPorEstado(N.FK_Empresas, N.FK_OpNotaFiscal, N.FK_Entidades,\n"
    "    I.FK_GradeProdutos) ST on 1 = 1\n"
    "where I.FK_NOTAFISCALSAIDA = :Pk";

// The rental items an item sends out (Coluna FK_ItensNotaRemessa) or brings
// back (FK_ItensNotaRetornoPropria).
std::string SqlItensLocacao(const std::string& Coluna) {
  // Coluna is spliced into the text because a column name can't be a query parameter, so it must
  // be a fixed name from the code, as in both callers, and never a value typed by a user. Both
  // queries read the same table and differ only in this filter. A row with Fk_ItensNotaRemessa 10
  // and Fk_ItensNotaRetornoPropria 25 shows under item 10 in QItensNotaRemessa and under item 25
  // in QItensNotaRetornoPropria. The select brings the link columns whichever one filters, so both
  // datasets have the same shape.
  return "select cast(L.Pk as integer) as Pk, L.Fk_ItensLocacao, L.Fk_ItensNotaRemessa, L.Fk_ItensNotaRetornoCliente,\n"
         "  L.Fk_ItensNotaRetornoPropria\n"
         "from ItensNotasItensLocacao L\n"
         "where L." + Coluna + " = :Pk";
}

// The invoice's addresses of the given types (billing 2, delivery 4 and 5,
// place of service 6).
std::string SqlEnderecos(const std::string& Tipos) {
  // Tipos becomes the inside of the in list, which a single parameter could not carry: "4, 5"
  // gives "in (4, 5)". It must hold at least one number, since an empty text would leave "in ()",
  // a syntax error, and it must come from literals, as it does in the three callers. Those callers
  // split one table into three datasets with no type in common, so a stored address appears in at
  // most one of them. Giving a type to two would show the same row twice in the nest, each copy
  // with its own update. FK_TipoEndereco is selected so that types 4 and 5 can be told apart.
  return "select cast(E.Pk as integer) as Pk, E.FK_TipoEndereco, E.FK_NotaFiscalSaida, E.Endereco, E.Numero,\n"
         "  E.Complemento, E.Bairro, E.Cidade, E.CEP, E.UF, E.CodigoMunicipio, E.CNPJEntrega\n"
         "from EnderecosNFSaida E\n"
         "where E.FK_NOTAFISCALSAIDA = :Pk and E.FK_TipoEndereco in (" + Tipos + ")";
}

// The incoming invoice item columns the return dialogs read, with the unit
// (an item without one is left out) and what every outgoing invoice has
// returned of it.
std::string SqlItensEntrada(const std::string& Extra, const std::string& Devolvida) {
  // Extra lands between two columns, so it must be empty or start with a space and end with a
  // comma, like " IE.FK_EnquadramentoIpi,". The text stops after the join, with a line break, and
  // each caller appends its own where. Devolvida only names the result column, which differs
  // between the two callers. The returned quantity is summed first and made positive afterwards:
  // rows of 2.5 and 1 give 3.5, rows of -3 and -2 give 5, but 5 and -2 give 3. An item with no
  // returns gets 0, not null. The figure is not subtracted from QuantidadeItem, so a reader
  // wanting the balance must do so.
  return "select IE.Pk, IE.FK_NotaFiscalEntrada, IE.FK_GradeProduto, IE.CodItem, IE.CodigoProduto,\n"
         "  IE.DescricaoProduto, IE.QuantidadeItem, IE.ValorUnitario, IE.FK_UnidadeMedida, IE.FK_OrigemMercadoria,\n"
         "  IE.FK_SituacaoTributariaIcms, IE.AliquotaIcms, IE.ReducaoIcms, IE.IvaSubstTrib, IE.ReducaoIcmsSubstTrib,\n"
         "  IE.AliquotaIcmsSubstTrib, IE.FK_SituacaoTributariaIpi, IE.AliquotaIpi, IE.QuantidadeTributavel,\n"
         "  IE.ValorUnitarioTributavel, IE.FK_UnidadeTributavel, IE.ClassificacaoIpi," + Extra + " U.CodigoUnidade,\n"
         "  cast(abs(coalesce((select sum(D.Quantidade) from ItensDevolvidosNFSaida D\n"
         "    where D.FK_ItensNotaEntrada = IE.Pk), 0)) as numeric(18,6)) as " + Devolvida + "\n"
         "from ItensNotaEntrada IE\n"
         "  join UnidadeMedida U on U.Pk = IE.FK_UnidadeMedida\n";
}

// Either key is enough to bring a product. A null parameter makes its comparison unknown, so the
// other one decides; with both null nothing comes back. A product matching both keys still appears
// once, as this is one where and not a union. The left joins keep products whose item link is
// empty. The two entry invoices are found through the item: a product linked to outgoing item 10
// of invoice 7 reads FK_NFSEntrada 7, and without an incoming item its FK_NFEEntrada is null. Both
// values come from the joined tables, so they follow the item link and are not stored through
// these names.
const std::string SqlProdutosEmManutencao =
    "select PM.Pk, PM.FK_Vendedor, PM.FK_CondicaoPagamento, PM.FK_GradeProduto, PM.FK_Entidades,\n"
    "  PM.FK_OrcamentoManutencao, PM.FK_PedidoManutencao, PM.DescricaoProduto, PM.NumeroDeSerie, PM.Contato,\n"
    "  PM.LocalFisico, PM.Observacao, PM.ProblemaAlegado, PM.LaudoTecnico, PM.Garantia, PM.FK_NFSVenda,\n"
    "  PM.FK_NFSServico, PM.FK_NFSRemessa, INS.FK_NotaFiscalSaida as FK_NFSEntrada,\n"
    "  IE.FK_NotaFiscalEntrada as FK_NFEEntrada\n"
    "from ProdutosEmManutencao PM\n"
    "  left outer join ItensNotaFiscalSaida INS on INS.Pk = PM.FK_ItensNotaFiscalSaida\n"
    "  left outer join ItensNotaEntrada IE on IE.Pk = PM.FK_ItensNotaEntrada\n"
    "where PM.FK_OrcamentoManutencao = :iFK_OrcamentoManutencao or PM.FK_PedidoManutencao = :iFK_PedidoManutencao";

}  // namespace

// The extern gives this const object external linkage; without it the name would be local to this
// source file. Several updates target the same table under different names: three for
// ENDERECOSNFSAIDA, two for ITENSNOTASITENSLOCACAO, and NOTAFISCALSAIDA by both the nest and
// QDadosClientesNF, which uses a separate transaction. A change to one of those tables must
// therefore be checked in each. In updItensNota, a CodigoProduto of 'A1' is written as given,
// while '' or null falls through to the code of the row in FK_GradeProdutos; if that key finds no
// row either, the column gets null.
extern const DefinicaoModulo DMCadNotaSaida{
    .Classe = "TRDMCadNotaSaida",
    .Transacoes = {{"trNotaSaida"}, {"TrNotasEntradaDevolvidas"}, {"TrDadosClientesNF"}, {"TrSerieNF"},
                   {"TrDuplicaNF"}},
    .Atualizacoes =
        {{.Nome = "updNotaSaida", .Tabela = "NOTAFISCALSAIDA"},
         {.Nome = "updVendedores", .Tabela = "VENDEDORNOTAFISCAL"},
         {.Nome = "updItensVendedor", .Tabela = "ITENSVENDEDORNOTA"},
         // An item built without its product's code (the generations that
         // fill the item's datasets directly) is written with the code of
         // its product grade, as the item is read back.
         {.Nome = "updItensNota",
          .Tabela = "ITENSNOTAFISCALSAIDA",
          .Insere = "insert into ITENSNOTAFISCALSAIDA (" + ListaItem(", ", "@") + ", CodigoProduto)\nvalues (" +
                    ListaItem(", ", ":@") + ", " + CodigoProdutoItem + ")",
          .Altera = "update ITENSNOTAFISCALSAIDA set " + ListaItem(", ", "@ = :@") + ", CodigoProduto = " +
                    CodigoProdutoItem + "\nwhere PK = :OLD_PK"},
         {.Nome = "updEntregaPedido", .Tabela = "ENTREGAPEDVENDAREALIZADO"},
         {.Nome = "updItensDevolvidos", .Tabela = "ITENSDEVOLVIDOSNFSAIDA"},
         {.Nome = "updItensDI", .Tabela = "ITENSDECLARACAOIMPORTACAO"},
         {.Nome = "updMovtoLoteProduto", .Tabela = "MOVTOLOTEPRODUTO"},
         {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"},
         {.Nome = "updItensNotaExportacao", .Tabela = "ITENSNOTAEXPORTACAO"},
         {.Nome = "updDetalhamentoCombustivel", .Tabela = "DETALHAMENTOCOMBUSTIVEL"},
         {.Nome = "updItensNotaRemessa", .Tabela = "ITENSNOTASITENSLOCACAO"},
         {.Nome = "updItensNotaRetornoPropria", .Tabela = "ITENSNOTASITENSLOCACAO"},
         {.Nome = "updTitulosReceber", .Tabela = "TITULOPAGARRECEBER"},
         {.Nome = "updParcelasReceber", .Tabela = "PARCPAGARRECEBER"},
         {.Nome = "updApropriacaoClassFinanceira", .Tabela = "APROPRIACAOCLASSFINANCEIRA"},
         {.Nome = "updApropriacaoAreas", .Tabela = "APROPRIACAOAREAS"},
         {.Nome = "updApropriacaoCentroCustos", .Tabela = "APROPRIACAOCENTROCUSTO"},
         {.Nome = "updEnderecosFaturamento", .Tabela = "ENDERECOSNFSAIDA"},
         {.Nome = "updEnderecoEntrega", .Tabela = "ENDERECOSNFSAIDA"},
         {.Nome = "updEnderecoServico", .Tabela = "ENDERECOSNFSAIDA"},
         {.Nome = "updNFRefManual", .Tabela = "NFSREFERENCIADASMANUAL"},
         {.Nome = "updDeclaracaoImportacao", .Tabela = "DECLARACAOIMPORTACAO"},
         {.Nome = "updNotasPedidoVenda", .Tabela = "NOTASPEDIDOVENDA"},
         {.Nome = "updDadosClientesNF", .Tabela = "NOTAFISCALSAIDA"},
         {.Nome = "updProdutosEmManutencao", .Tabela = "PRODUTOSEMMANUTENCAO"},
         ConsultasCaixa::AtualizacaoAutenticacaoDigital()},
    .Queries =
        {{.Nome = "QNotaSaida", .Sql = SqlNotaSaida, .Transacao = "trNotaSaida", .Atualizacao = "updNotaSaida"},
         DetalheNota("QVendedores", "updVendedores",
                     "select VN.PK, VN.FK_NOTAFISCALSAIDA, VN.FK_VENDEDOR, VN.BASECOMISSAO, VN.VALORCOMISSAO,\n"
                     "  VN.PERCENTUALCOMISSAO, V.Codigo as CODIGOVENDEDOR, V.Nome as NOMEVENDEDOR,\n"
                     "  TC.Descricao as DESCRICAOTIPOCOMISSAO\n"
                     "from VendedorNotaFiscal VN\n"
                     "  left outer join Vendedor V on V.Pk = VN.FK_Vendedor\n"
                     "  left outer join TipoComissao TC on TC.Pk = V.FK_TipoComissao\n"
                     "where VN.FK_NOTAFISCALSAIDA = :Pk",
                     "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         // The item is read as an expression, so the nest never writes it:
         // P_AjustaItensVendedorNota links the row after the apply.
         DetalheNota("QItensVendedor", "updItensVendedor",
                     "select IV.PK, cast(IV.FK_ITENSNOTAFISCALSAIDA as integer) as FK_ITENSNOTAFISCALSAIDA,\n"
                     "  IV.FK_VENDEDORNOTAFISCAL, IV.BASECOMISSAO, IV.PERCENTUALCOMISSAO, IV.VALORCOMISSAO,\n"
                     "  I.DESCRICAOPRODUTO, I.CODITEM, G.CODIGOPRODUTO\n"
                     "from ItensVendedorNota IV\n"
                     "  left outer join ItensNotaFiscalSaida I on I.Pk = IV.FK_ItensNotaFiscalSaida\n"
                     "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                     "where IV.FK_VENDEDORNOTAFISCAL = :Pk",
                     "QVendedores", "FK_VENDEDORNOTAFISCAL"),
         DetalheNota("QItensNota", "updItensNota", SqlItensNota, "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         DetalheNota("QEntregaPedido", "updEntregaPedido",
                     "select cast(E.Pk as integer) as Pk, E.FK_ItensNotaFiscalSaida, E.FK_ItensPedidoVenda,\n"
                     "  E.FK_DesmembroItensPedVenda, E.QuantidadeEntregue, E.DataEntrega, IP.FK_PedidoVenda\n"
                     "from EntregaPedVendaRealizado E\n"
                     "  left outer join DesmembroItensPedVenda D on D.Pk = E.FK_DesmembroItensPedVenda\n"
                     "  left outer join ItensPedidoVenda IP\n"
                     "    on IP.Pk = coalesce(E.FK_ItensPedidoVenda, D.FK_ItensPedidoVenda)\n"
                     "where E.FK_ITENSNOTAFISCALSAIDA = :Pk",
                     "QItensNota", "FK_ITENSNOTAFISCALSAIDA"),
         DetalheNota("QItensDevolvidos", "updItensDevolvidos",
                     "select cast(D.PK as integer) as PK, D.FK_ITENSNOTAENTRADA, D.FK_ITENSNOTASAIDA, D.QUANTIDADE\n"
                     "from ItensDevolvidosNFSaida D\n"
                     "where D.FK_ITENSNOTASAIDA = :Pk",
                     "QItensNota", "FK_ITENSNOTASAIDA"),
         DetalheNota("QItensDI", "updItensDI",
                     "select cast(D.Pk as integer) as Pk, D.FK_ItensNotaFiscalSaida, D.NumeroAdicao,\n"
                     "  D.NumeroItemAdicao\n"
                     "from ItensDeclaracaoImportacao D\n"
                     "where D.FK_ITENSNOTAFISCALSAIDA = :Pk",
                     "QItensNota", "FK_ITENSNOTAFISCALSAIDA"),
         // Only the item's first posting of each batch: the others belong to
         // the stock routines.
         DetalheNota("QMovtoLoteProduto", "updMovtoLoteProduto",
                     "select cast(M.Pk as integer) as Pk, M.FK_LoteProduto, M.Quantidade, M.EntradaSaida,\n"
                     "  M.FK_ItensNotaFiscalSaida, M.FK_Estoque, M.OrdemLancamento, L.Numero, L.Validade,\n"
                     "  L.Observacao\n"
                     "from MovtoLoteProduto M\n"
                     "  left outer join LoteProduto L on L.Pk = M.FK_LoteProduto\n"
                     "where M.FK_ITENSNOTAFISCALSAIDA = :Pk and M.OrdemLancamento = 1",
                     "QItensNota", "FK_ITENSNOTAFISCALSAIDA"),
         DetalheNota("QMovtoNumeroSerie", "updMovtoNumeroSerie",
                     "select cast(M.Pk as integer) as Pk, M.FK_Empresas, M.FK_GradeProduto, M.FK_ItensNotaFiscalSaida,\n"
                     "  M.FK_ItensNotaEntrada, M.FK_LancamentoEstoque, M.FK_InsumosConsumidos,\n"
                     "  M.FK_NumeroSerieProduto, NS.NumeroSerie, NS.Identificador\n"
                     "from MovtoNumeroSerieProduto M\n"
                     "  left outer join NumeroSerieProduto NS on NS.Pk = M.FK_NumeroSerieProduto\n"
                     "where M.FK_ITENSNOTAFISCALSAIDA = :Pk",
                     "QItensNota", "FK_ITENSNOTAFISCALSAIDA"),
         DetalheNota("QItensNotaExportacao", "updItensNotaExportacao",
                     "select cast(X.Pk as integer) as Pk, X.FK_ItensNotaFiscalSaida, X.ChaveNFe, X.QuantidadeExportada,\n"
                     "  X.RegistroExportacao, X.NumeroDrawback\n"
                     "from ItensNotaExportacao X\n"
                     "where X.FK_ITENSNOTAFISCALSAIDA = :Pk",
                     "QItensNota", "FK_ITENSNOTAFISCALSAIDA"),
         DetalheNota("QDetalhamentoCombustivel", "updDetalhamentoCombustivel",
                     "select cast(C.Pk as integer) as Pk, C.FK_ItensNotaFiscalSaida, C.CodigoANP, C.DescricaoANP,\n"
                     "  C.PercGLP, C.PercGNN, C.PercGNI, C.CodigoDiferimentoAlcool, C.UFConsumo, C.BaseCIDE,\n"
                     "  C.AliquotaCIDE, C.ValorCIDE, C.QtdeFaturadaTempAmbiente, C.ValorPartida\n"
                     "from DetalhamentoCombustivel C\n"
                     "where C.FK_ITENSNOTAFISCALSAIDA = :Pk",
                     "QItensNota", "FK_ITENSNOTAFISCALSAIDA"),
         // The link column named here is not one of theirs: the client fills
         // the item's column itself.
         DetalheNota("QItensNotaRemessa", "updItensNotaRemessa", SqlItensLocacao("Fk_ItensNotaRemessa"), "QItensNota",
                     "FK_ITENSNOTAFISCALSAIDA"),
         DetalheNota("QItensNotaRetornoPropria", "updItensNotaRetornoPropria",
                     SqlItensLocacao("Fk_ItensNotaRetornoPropria"), "QItensNota", "FK_ITENSNOTAFISCALSAIDA"),
         DetalheNota("QTitulosReceber", "updTitulosReceber",
                     "select T.QUANTIDADEPARCELAS, T.VALORTOTAL, T.VALORDESCONTO, T.ValorCredito, T.VALORORIGINAL,\n"
                     "  T.DATALANCAMENTO, T.DATAEMISSAO, T.FK_NOTAFISCALSAIDA, T.FK_EMPRESAS, T.FK_HISTORICOS,\n"
                     "  T.FK_CONDICAOPAGAMENTO, T.FK_ENTIDADES, T.FK_RATEIOAREASEMPRESA, T.FK_RATEIOCENTROCUSTO,\n"
                     "  T.FK_CONTACORRENTE, T.FK_TIPOPAGAMENTORECEBIMENTO, T.PK, T.DESCRICAOHISTORICO,\n"
                     "  T.PAGARRECEBER, T.DOCUMENTO, T.FK_CarteirasContaCorrente, T.FK_TipoDocumento, T.FK_Moedas,\n"
                     "  TD.Codigo as CodigoTipoDocumento\n"
                     "from TituloPagarReceber T\n"
                     "  left outer join TipoDocumento TD on TD.Pk = T.FK_TipoDocumento\n"
                     "where T.FK_NOTAFISCALSAIDA = :Pk",
                     "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         DetalheNota("QParcelasReceber", "updParcelasReceber", SqlParcelasTitulo(), "QTitulosReceber",
                     "FK_TITULOPAGARRECEBER"),
         DetalheNota("QApropriacaoClassFinanceira", "updApropriacaoClassFinanceira",
                     SqlApropriacaoTitulo("ApropriacaoClassFinanceira", "FK_ClassFinanceira",
                                          "C.Codigoclassificacao, C.Descricao as DescricaoClassificacao",
                                          "ClassFinanceira C on C.Pk = A.FK_ClassFinanceira"),
                     "QTitulosReceber", "FK_TITULOPAGARRECEBER"),
         DetalheNota("QApropriacaoAreas", "updApropriacaoAreas",
                     SqlApropriacaoTitulo("ApropriacaoAreas", "FK_Areas",
                                          "AR.Codigo as CodigoAreas, AR.Descricao as DescricaoAreas",
                                          "Areas AR on AR.Pk = A.FK_Areas"),
                     "QTitulosReceber", "FK_TITULOPAGARRECEBER"),
         DetalheNota("QApropriacaoCentroCustos", "updApropriacaoCentroCustos",
                     SqlApropriacaoTitulo("ApropriacaoCentroCusto", "FK_CentroCusto",
                                          "CC.CodigoCentroCusto, CC.Descricao as DescricaoCentroCusto",
                                          "CentroCusto CC on CC.Pk = A.FK_CentroCusto"),
                     "QTitulosReceber", "FK_TITULOPAGARRECEBER"),
         DetalheNota("QEnderecosFaturamento", "updEnderecosFaturamento", SqlEnderecos("2"), "QNotaSaida",
                     "FK_NOTAFISCALSAIDA"),
         DetalheNota("QEnderecoEntrega", "updEnderecoEntrega", SqlEnderecos("4, 5"), "QNotaSaida",
                     "FK_NOTAFISCALSAIDA"),
         DetalheNota("QEnderecoServico", "updEnderecoServico", SqlEnderecos("6"), "QNotaSaida",
                     "FK_NOTAFISCALSAIDA"),
         DetalheNota("QNFRefManual", "updNFRefManual",
                     "select cast(R.Pk as integer) as Pk, R.FK_NotaFiscalSaida, R.ChaveNFe, R.DataEmissao, R.ModeloNF,\n"
                     "  R.SerieNF, R.NumeroNota, R.ValorTotalNota, R.NotaCupom, R.NumeroECF, R.FK_Entidades\n"
                     "from NFsReferenciadasManual R\n"
                     "where R.FK_NOTAFISCALSAIDA = :Pk",
                     "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         DetalheNota("QDeclaracaoImportacao", "updDeclaracaoImportacao",
                     "select cast(D.Pk as integer) as Pk, D.FK_NotaFiscalSaida, D.Numero, D.Data, D.LocalDesembaraco,\n"
                     "  D.UFDesembaraco, D.DataDesembaraco, D.CompletaSimplificada, D.FK_ViaTransporte,\n"
                     "  D.FK_FormaImportacao, D.ValorAFRMM, D.CNPJTerceiro, D.UFTerceiro\n"
                     "from DeclaracaoImportacao D\n"
                     "where D.FK_NOTAFISCALSAIDA = :Pk",
                     "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         DetalheNota("QNotasPedidoVenda", "updNotasPedidoVenda",
                     "select cast(L.Pk as integer) as Pk, L.FK_PedidoVenda, L.FK_NotaFiscalSaida, L.CreditoUtilizado\n"
                     "from NotasPedidoVenda L\n"
                     "where L.FK_NOTAFISCALSAIDA = :Pk",
                     "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         DetalheNota("QCartaCorrecao", "",
                     "select C.Pk, C.FK_NotaFiscalSaida, C.DataEmissao, C.HoraEmissao, C.ProtocoloCCe,\n"
                     "  C.DataRecebimentoCCe, C.HoraRecebimentoCCe, C.NumeroSequenciaCCe\n"
                     "from CartaCorrecao C\n"
                     "where C.FK_NOTAFISCALSAIDA = :Pk",
                     "QNotaSaida", ""),
         {.Nome = "QMudaStatusPedidos",
          .Sql = "select IRESULT from PROC_MUDASTATUSPEDIDOSVENDA(:CFK_PEDIDOS)",
          .Transacao = "trNotaSaida"},
         {.Nome = "QNotasEntradaDevolvidas",
          .Sql = "select NE.Pk, NE.CodigoNota, NE.DataEmissao\n"
                 "from NotaFiscalEntrada NE\n"
                 "where exists(select 1 from ItensNotaEntrada IE\n"
                 "    join ItensDevolvidosNFSaida D on D.FK_ItensNotaEntrada = IE.Pk\n"
                 "    join ItensNotaFiscalSaida INS on INS.Pk = D.FK_ItensNotaSaida\n"
                 "  where IE.FK_NotaFiscalEntrada = NE.Pk and INS.FK_NotaFiscalSaida = :FK_NotaSaida)",
          .Transacao = "TrNotasEntradaDevolvidas"},
         // The link column named here is not one of its own.
         {.Nome = "QItensEntradaSaida",
          .Sql = SqlItensEntrada("", "QtdeItemDevolvida") + "where IE.FK_NotaFiscalEntrada = :pk",
          .Transacao = "TrNotasEntradaDevolvidas",
          .Mestre = "QNotasEntradaDevolvidas",
          .FieldLink = "FK_NOTAFISCALSAIDA"},
         {.Nome = "QLeItensNotaEntrada",
          .Sql = SqlItensEntrada(" IE.FK_EnquadramentoIpi,", "QuantidadeDevolvida") +
                 "where IE.FK_NotaFiscalEntrada = :FK_NotaFiscalEntrada",
          .Transacao = "TrNotasEntradaDevolvidas"},
         {.Nome = "QSetaTituloVendedorNF",
          .Sql = "select IRESULT from P_SETATITULOVENDEDORNF(:iFk_Nota)",
          .Transacao = "trNotaSaida"},
         // The access key is read as an expression, so this dialog never
         // writes it.
         {.Nome = "QDadosClientesNF",
          .Sql = "select N.Pk, N.NomeCliente, N.Cnpj, N.Cpf, N.InscEstadual, N.RG, N.Telefone, N.Fax, N.Email,\n"
                 "  cast(N.ChaveNFe as varchar(44)) as ChaveNFe\n"
                 "from NotaFiscalSaida N\n"
                 "where N.Pk = :iPkNota",
          .Transacao = "TrDadosClientesNF",
          .Atualizacao = "updDadosClientesNF"},
         {.Nome = "QSerieNF",
          .Sql = "select S.FK_ConfiguracaoFormularios, S.FK_ModeloDocumentoFiscal, C.NFSPreNumerada\n"
                 "from SerieNota S\n"
                 "  join ConfiguracaoFormularios C on C.Pk = S.FK_ConfiguracaoFormularios\n"
                 "where S.Pk = :iFk_SerieNota",
          .Transacao = "TrSerieNF"},
         {.Nome = "QProdutosEmManutencao",
          .Sql = SqlProdutosEmManutencao,
          .Transacao = "trNotaSaida",
          .Atualizacao = "updProdutosEmManutencao"},
         {.Nome = "QNumeroSerieItemManut",
          .Sql = "select IFK_NUMEROSERIEPRODUTO from P_NUMEROSERIEITEMMANUT(:iFK_ItensNotaFiscalSaida, :sNumeroSerie)",
          .Transacao = "trNotaSaida"},
         ConsultasCaixa::QAutenticacaoDigital("trNotaSaida"),
         {.Nome = "qEmpresas", .Sql = "select E.CCM, E.CodigoMunicipio from Empresas E where E.Pk = :iPkEmpresas"},
         {.Nome = "QDuplicaNF",
          .Sql = "select IPKNFGERADA from P_DUPLICANOTAFISCALSAIDA(:iPkNFOrigem, :iFK_SerieNFDestino, :iCodigoNFDestino)",
          .Transacao = "TrDuplicaNF"},
         {.Nome = "QLotesProdutoComSaldo",
          .Sql = "select L.Pk, L.Numero, L.Validade, L.Observacao, L.Saldo\n"
                 "from LoteProduto L\n"
                 "where L.FK_Empresas = :iFK_Empresas and L.FK_GradeProduto = :iFK_GradeProduto and L.Saldo > 0\n"
                 "order by L.Validade, L.Numero"},
         {.Nome = "QLotesProdutoNota",
          .Sql = "select M.Pk, M.Fk_ItensNotaFiscalSaida, M.Quantidade, M.Fk_LoteProduto, I.FK_GradeProdutos,\n"
                 "  cast('S' as varchar(1)) as GravadoNoBanco, cast('N' as varchar(1)) as RegistroApagado,\n"
                 "  cast(0 as numeric(18,6)) as OldQuantidade\n"
                 "from ItensNotaFiscalSaida I\n"
                 "  join MovtoLoteProduto M on M.FK_ItensNotaFiscalSaida = I.Pk\n"
                 "where I.FK_NotaFiscalSaida = :iPkNota"}},
    .Procedimentos = {{"SPAjustaItensVendedorNota", "P_AJUSTAITENSVENDEDORNOTA", "trNotaSaida"}},
    .Provedores = {{.Nome = "dspCadNotaSaida", .DataSet = "QNotaSaida"},
                   {.Nome = "dspStatusPedidoNotaSaida",
                    .DataSet = "QMudaStatusPedidos",
                    .ChavesMestre = {{.Param = "CFK_PEDIDOS", .Tabela = "PEDIDOVENDA", .Lista = true}}},
                   {.Nome = "dspNotasEntradaDevolvidas", .DataSet = "QNotasEntradaDevolvidas", .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_NotaSaida", "NOTAFISCALSAIDA"}}},
                   {.Nome = "dspLeItensNotaEntrada", .DataSet = "QLeItensNotaEntrada", .SomenteLeitura = true},
                   {.Nome = "dspSetaTituloVendedorNF", .DataSet = "QSetaTituloVendedorNF"},
                   {.Nome = "dspDadosClientesNF", .DataSet = "QDadosClientesNF"},
                   {.Nome = "dspSerieNF", .DataSet = "QSerieNF", .SomenteLeitura = true,
                    .ChavesMestre = {{"iFk_SerieNota", "SERIENOTA"}}},
                   {.Nome = "dspProdutosEmManutencao", .DataSet = "QProdutosEmManutencao"},
                   // The returned product's serial number on its invoice item, written with the invoice.
                   {.Nome = "dspNumeroSerieItemManut",
                    .DataSet = "QNumeroSerieItemManut",
                    .ChavesMestre = {{.Param = "iFK_ItensNotaFiscalSaida",
                                      .Tabela = "ITENSNOTAFISCALSAIDA",
                                      .Acima = {{"FK_NOTAFISCALSAIDA", "NOTAFISCALSAIDA"}}}},
                    .Operacao = TipoDireito::Inclui},
                   ConsultasCaixa::ProvedorAutenticacaoDigital(),
                   {.Nome = "dspEmpresas", .DataSet = "qEmpresas", .SomenteLeitura = true},
                   {.Nome = "dspDuplicaNF", .DataSet = "QDuplicaNF"},
                   {.Nome = "dspLotesProdutoComSaldo", .DataSet = "QLotesProdutoComSaldo", .SomenteLeitura = true},
                   {.Nome = "dspLotesProdutoNota", .DataSet = "QLotesProdutoNota", .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkNota", "NOTAFISCALSAIDA"}}},
                   {.Nome = "dspAjustaItensVendedorNota", .DataSet = "SPAjustaItensVendedorNota"}},
};
