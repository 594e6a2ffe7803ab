/*
 * Defines the data side of the sales order around two nests that feed each other. One is the order
 * itself, edited in trPedidoVenda; the other, read in TrSelItensOrcamento, offers the quotation
 * items that still have a quantity to carry into an order. Saving the order writes link rows
 * between its items and the quotation's, and the next selection sums those links to decide what is
 * still open. Procedures that finish an order run in the order's own transaction, so they see its
 * rows before the commit, while duplication and the return-invoice information have transactions
 * of their own.
 */
#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/vendas/DetalhesItemVenda.h"
#include "server/modules/vendas/NiveisVenda.h"

// The sales order as one nest (header, items with their deliveries, grid
// quantities, quotation links, serial numbers, user fields and breakdown,
// sellers with their per-item commissions, the payment plan and the order's
// extra data) and the services the order forms call around it.
namespace {

// The rows that the client inserts without a key read it as an expression:
// the insert leaves it to the table's trigger, and the key still finds the
// row that a modify or delete changes.
DefinicaoQuery DetalhePedido(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                             const char* FieldLink) {
  // A level built here joins the order's transaction and gets an update, so it is meant for rows
  // saved with the order; the read-only levels of the quotation selection are written out in full
  // instead. Levels chain through Mestre: QPedidoVenda leads to QVendedores, and QVendedores to
  // QItensVendedores, where FieldLink is FK_VENDEDORPEDIDOVENDA because the parent there is the
  // seller's row and not the order. Giving the order's link at that depth would tie the
  // commissions to the wrong key. Sql comes in by value and is moved, which lets callers pass a
  // literal, a shared constant or a freshly built string.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "trPedidoVenda",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// The orders of one company the session's user has a right to: one key or
// all, those in which a seller takes part and those of the last days.
const std::string SqlPedidoVenda =
    "select P.Pk, P.NumeroPedidoVenda, P.CodigoPedidoVendedor, P.FK_EntidadesTransportadora, P.FK_SituacaoPedido,\n"
    "  P.FK_MotivoCancelamentoVenda, P.FK_OpNotaFiscal, P.FK_Entidades, P.FK_TabelaPreco, P.FK_Empresas,\n"
    "  P.FK_GrupoEmpresas, P.FK_Orcamento, P.DataEmissao, P.FK_TipoFrete, P.FK_TipoCalculoIcms, P.FK_Usuarios,\n"
    "  P.FK_IntegradorMarketplace, P.FK_Marcas, P.NumeroPedidoCliente, P.Mensagem, P.DescontoPercentual,\n"
    "  P.DescontoValor, P.ValorFrete, P.Observacao, P.ValorSeguro, P.ValorDespAcessoria, P.TotalBruto,\n"
    "  P.TotalLiquido, P.Referencia, P.LocalExpedicao, P.TotalIpi, P.TotalIcms, P.PesoBruto, P.PesoLiquido,\n"
    "  P.BaseICMS, P.BaseIPI, P.ValorServico, P.ValorISS, P.ValorIr, P.ValorPis, P.ValorCofins, P.ValorCSLL,\n"
    "  P.ValorOutrosImpServ, P.FK_EntidadesContato, P.Contato, P.DataEntrega, P.FreteSeguroDespAcessBaseIpi,\n"
    "  P.BaseIcmsSubstTrib, P.ValorIcmsSubstTrib, P.ValorIcmsZFM, P.Arquivo, P.EnderecoEntrega, P.NumeroEntrega,\n"
    "  P.ComplementoEnderecoEntrega, P.BairroEntrega, P.CidadeEntrega, P.UFEntrega, P.CEPEntrega, P.CnpjEntrega,\n"
    "  P.CodigoMunicipioEntrega, P.Referente, P.DepartamentoContato, P.ObsPrazoEntrega, P.Garantia, P.BaseFCPST,\n"
    "  P.ValorFCPST, P.Volumes, P.Especie, P.FaturaPorDesmembramento, P.ValorPisZFM, P.ValorCofinsZFM,\n"
    "  P.BaseIBSCBS, P.ValorIBSUF, P.ValorIBSMun, P.ValorIBS, P.ValorCBS, P.ValorDiferimentoIBSUF,\n"
    "  P.ValorDiferimentoIBSMun, P.ValorDiferimentoCBS, P.ValorDevTribIBSUF, P.ValorDevTribIBSMun,\n"
    "  P.ValorDevTribCBS, P.ValorIS,\n"
    "  (select cResult from Proc_NotasFiscaisPedido(P.Pk, 'S')) as NotasDoPedido,\n"
    "  S.Descricao as DescricaoSituacao, O.Codigo as NumeroOrcamento, E.Codigo as CodigoEntidade,\n"
    "  E.Nome as NomeEntidade, E.CNPJ as CNPJEntidade, R.Descricao as NomeRegiaoEntidade\n"
    "from PedidoVenda P\n"
    "  left outer join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
    "  left outer join Orcamento O on O.Pk = P.FK_Orcamento\n"
    "  left outer join Entidades E on E.Pk = P.FK_Entidades\n"
    "  left outer join Regiao R on R.Pk = E.FK_Regiao\n"
    "where " + ChaveOuTodas("P") + "\n"
    "  and P.FK_Empresas = :FK_Empresas\n"
    "  and (select cResult from Proc_DireitoEmpresa(:PkSistema, :PKUsuario, :FK_Empresas)) = 'S'\n"
    "  and (cast(:iPkVendedor as integer) = 0\n"
    "    or (select sResult from P_TemVendedorPedidoVenda(P.Pk, :iPkVendedor)) = 'S')\n"
    "  and (cast(:iUltimosDias as integer) = 0 or P.DataEmissao >= current_date - cast(:iUltimosDias as integer))";

// What an item of the quotation already carried into orders; no link
// counts 0.
const char* const QuantidadeLevada =
    "coalesce((select sum(L.Quantidade) from ItensOrcamItensPedVenda L where L.FK_ItensOrcamento = I.Pk), 0)";

const std::string SqlSelItensOrcamento =
    "select O.FK_Vendedores, O.FK_Entidades, O.FK_EntidadesTransportadora, O.FK_TabelaPreco,\n"
    "  O.FK_CondicaoPagamento, O.PercDesconto, O.ValorDesconto, O.FK_OpNotaFiscal, O.Codigo, O.Referencia,\n"
    "  O.Observacao, O.LocalExpedicao, O.Contato, O.FK_EntidadesContato, O.NumeroParcelas,\n"
    "  O.Fk_TipoPagamentoRecebimento, O.TotalPagar, O.QuantidadeDiasEntrega, O.Arquivo, O.Mensagem,\n"
    "  O.Fk_TipoFrete, O.Referente, O.ValorFrete, O.ValorSeguro, O.Volumes, O.Especie, O.PesoBruto,\n"
    "  O.PesoLiquido, O.DepartamentoContato, O.ObsPrazoEntrega, O.Garantia,\n"
    "  I.Pk, I.CodigoItem, I.FK_UnidadeMedida, I.FK_GradeProduto, I.PercDescontoItem, I.ValorUnitario,\n"
    "  I.ValorUnitarioBruto, I.Quantidade, I.DescricaoProduto, I.Detalhamento, I.AliquotaIcms, I.AliquotaIpi,\n"
    "  I.QuantidadeDiasEntrega as QuantidadeDiasEntregaItens, G.CodigoProduto,\n"
    "  " + std::string(QuantidadeLevada) + " as QtdeOrcamentoPedido,\n"
    "  (select first 1 GP.Pk from GradesPossiveisProduto GP where GP.FK_Produto = G.FK_Produtos\n"
    "    order by GP.Pk) as PkGradesPossiveisProduto\n"
    "from ItensOrcamento I\n"
    "  join Orcamento O on O.Pk = I.FK_Orcamento\n"
    "  join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "where I.FK_Orcamento = :iFK_Orcamento\n"
    "  and I.Quantidade > " + QuantidadeLevada + "\n"
    "order by I.CodigoItem";

// The return-invoice information of the items of a quotation and of an
// order; the caller passes 0 for the document it does not mean.
std::string SqlInformacoesNFDevolucao() {
  // Parte writes one half of the union. Coluna is the column of InformacoesNFDevolucao that points
  // to an item, Tabela the table of those items, Documento their link to the document, and
  // Parametro the bound key. The first call ends as "where D.FK_ItensOrcamento in (select X.Pk
  // from ItensOrcamento X where X.FK_Orcamento = :iFK_Orcamento)". The first three are pasted into
  // the SQL as names, so they have to be fixed text from this file; only the document's key
  // travels as a parameter.
  auto Parte = [](const char* Coluna, const char* Tabela, const char* Documento, const char* Parametro) {
    // Adjacent literals are joined before any + is applied, and the std::string around them is
    // what makes the following + valid, since two character pointers cannot be added. Both halves
    // share this column list, which keeps their number and types of columns equal, as a union
    // demands; a column added here reaches both at once. The left join keeps a row whose
    // FK_GradeProduto is empty or finds no product, with CodigoProdutoSistema null, while
    // D.CodigoProduto still shows the code stored in the row itself.
    return std::string("select D.Pk, D.FK_ItensPedidoVenda, D.FK_ItensOrcamento, D.FK_ItensNotaEntrada,\n"
                       "  D.FK_ItensNotaFiscalSaida, D.FK_SituacaoTributariaIcms, D.FK_SituacaoTributariaIpi,\n"
                       "  D.FK_SituacaoTributariaPis, D.FK_SituacaoTributariaCofins, D.FK_NaturezaFiscal,\n"
                       "  D.FK_GradeProduto, D.CodigoProduto, D.DescricaoProduto, D.NCM, D.Quantidade,\n"
                       "  D.ValorUnitario, G.CodigoProduto as CodigoProdutoSistema\n"
                       "from InformacoesNFDevolucao D\n"
                       "  left outer join GradeProduto G on G.Pk = D.FK_GradeProduto\n"
                       "where D.") + Coluna + " in (select X.Pk from " + Tabela + " X where X." + Documento +
           " = :" + Parametro + ")";
  };
  // A plain union drops repeated rows, and that matters here: a row that points both to an item of
  // the quotation and to an item of the order, with both keys given, matches each half with
  // identical columns and still comes out once. With union all it would come twice, and the
  // provider would offer the same key for editing in two rows. D.Pk in the list keeps different
  // rows apart even when the rest of their columns are equal. For an order alone, such as
  // iFK_Orcamento 0 and iFK_PedidoVenda 52, the first half finds no items and adds nothing.
  return Parte("FK_ItensOrcamento", "ItensOrcamento", "FK_Orcamento", "iFK_Orcamento") + "\nunion\n" +
         Parte("FK_ItensPedidoVenda", "ItensPedidoVenda", "FK_PedidoVenda", "iFK_PedidoVenda");
}

// The items of a quotation and of an order, with the document's customer
// and the state of its address; a document without items still gives one row.
std::string SqlItensNFDevolucao() {
  // Documento serves twice, as the table's name and as the tail of the item's foreign key:
  // "Orcamento" gives both "from Orcamento D" and "I.FK_Orcamento = D.Pk". This works only while
  // the link column is named FK_ plus the document's table, as it is for both documents used
  // below; one that breaks the pattern would need a separate argument for the column.
  auto Parte = [](const char* Documento, const char* Itens, const char* Parametro) {
    // The document comes first and the rest is joined to it from the left, so neither missing
    // items nor a missing address removes it. Proc_EnderecoEntidade takes its customer from D,
    // hence its place after D, and "on 1 = 1" is there because an outer join needs a condition
    // while the argument already does the matching. A document without items gives its customer
    // and state with Pk, CodigoItem and Quantidade null, so a reader must check Pk before taking a
    // row as an item. Each address row the procedure returns would repeat the items, so the list
    // relies on getting at most one.
    return std::string("select D.FK_Entidades, A.FK_Estados, I.Pk, I.CodigoItem, I.Quantidade\n"
                       "from ") + Documento + " D\n"
                       "  left outer join " + Itens + " I on I.FK_" + Documento + " = D.Pk\n"
                       "  left outer join Proc_EnderecoEntidade(D.FK_Entidades, 2, 1) A on 1 = 1\n"
                       "where D.Pk = :" + Parametro;
  };
  // The line breaks around union are part of the syntax: the first half ends in a parameter, and
  // without the break ":iFK_Orcamento" and "union" would run together into one longer parameter
  // name. The rows carry no mark of the half they came from, and Pk is a key of ItensOrcamento in
  // the first and of ItensPedidoVenda in the second, so the caller tells them apart by which
  // document key it filled in. With iFK_Orcamento 15 and iFK_PedidoVenda 0, the item keys belong
  // to the quotation.
  return Parte("Orcamento", "ItensOrcamento", "iFK_Orcamento") + "\nunion\n" +
         Parte("PedidoVenda", "ItensPedidoVenda", "iFK_PedidoVenda");
}

}  // namespace

// Entries are tied by their texts, so a spelling such as updPercelasPedido or
// QDemembroItensOrcamento has to change at each use or not at all. Similar names differ in role:
// QItensOrcamento here holds the links from order items to quotation items, and its update writes
// ITENSORCAMITENSPEDVENDA, not the quotation's items, which QSelItensOrcamento reads. ChavesMestre
// pairs a parameter with the table whose key it carries, so a renamed parameter must be renamed
// there too. Operacao names the right that fits the effect: duplicating inserts an order and asks
// for Inclui, recalculating commissions changes one and asks for Altera.
extern const DefinicaoModulo DMCadPedidoVenda{
    .Classe = "TRDMCadPedidoVenda",
    .Transacoes = {{"trPedidoVenda"}, {"TrSelItensOrcamento"}, {"TrDuplicaPedido"}, {"TrInformacoesNFDevolucao"}},
    .Atualizacoes = {{.Nome = "updPedidoVenda", .Tabela = "PEDIDOVENDA"},
                     {.Nome = "updItensPedido", .Tabela = "ITENSPEDIDOVENDA"},
                     {.Nome = "updEntregaPedido", .Tabela = "ENTREGAPEDIDOVENDA"},
                     {.Nome = "updItensOrcamento", .Tabela = "ITENSORCAMITENSPEDVENDA"},
                     {.Nome = "updItensPorGrade", .Tabela = "ITENSPEDIDOVENDAPORGRADE"},
                     {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"},
                     {.Nome = "MD_ItensPedidoVenda", .Tabela = "MD_ITENSPEDIDOVENDA"},
                     {.Nome = "updDesmembroItens", .Tabela = "DESMEMBROITENSPEDVENDA"},
                     {.Nome = "updVendedores", .Tabela = "VENDEDORPEDIDOVENDA"},
                     {.Nome = "updItensVendedores", .Tabela = "ITENSVENDEDORPEDIDO"},
                     {.Nome = "updTituloPedido", .Tabela = "DEFINICAOTITULOPEDIDO"},
                     {.Nome = "updPercelasPedido", .Tabela = "DEFINICAOPARCELASPEDIDO"},
                     {.Nome = "updMD_PedidoVenda", .Tabela = "MD_PEDIDOVENDA"},
                     {.Nome = "updInformacoesNFDevolucao", .Tabela = "INFORMACOESNFDEVOLUCAO"}},
    .Queries =
        {{.Nome = "QPedidoVenda", .Sql = SqlPedidoVenda, .Transacao = "trPedidoVenda", .Atualizacao = "updPedidoVenda"},
         DetalhePedido("QItensPedido", "updItensPedido", SqlItensPedidoVenda(true), "QPedidoVenda", "FK_PEDIDOVENDA"),
         DetalhePedido("QEntregaPedido", "updEntregaPedido", SqlEntregaPedido, "QItensPedido", "FK_ITENSPEDIDOVENDA"),
         DetalhePedido("QItensOrcamento", "updItensOrcamento",
                       "select cast(L.Pk as integer) as Pk, L.FK_ItensOrcamento, L.FK_ItensPedidoVenda, L.Quantidade\n"
                       "from ItensOrcamItensPedVenda L\n"
                       "where L.FK_ITENSPEDIDOVENDA = :Pk",
                       "QItensPedido", "FK_ITENSPEDIDOVENDA"),
         DetalhePedido("QItensPorGrade", "updItensPorGrade",
                       "select cast(IG.Pk as integer) as Pk, IG.FK_ItensPedidoVenda, IG.FK_AtributosTipoGrade,\n"
                       "  IG.Quantidade, A.Descricao as DescricaoAtributo, T.DescricaoReduzida as DescricaoTipoGrade\n"
                       "from ItensPedidoVendaPorGrade IG\n"
                       "  left outer join AtributosTiposGrade A on A.Pk = IG.FK_AtributosTipoGrade\n"
                       "  left outer join TiposGrade T on T.Pk = A.FK_TiposGrade\n"
                       "where IG.FK_ITENSPEDIDOVENDA = :Pk",
                       "QItensPedido", "FK_ITENSPEDIDOVENDA"),
         DetalhePedido("QMovtoNumeroSerie", "updMovtoNumeroSerie", SqlNumeroSerie("FK_ItensPedidoVenda"),
                       "QItensPedido", "FK_ITENSPEDIDOVENDA"),
         DetalhePedido("QMD_ItensPedidoVenda", "MD_ItensPedidoVenda",
                       "select cast(M.Pk as integer) as Pk, M.FK_ItensPedidoVenda, M.FK_CamposMD, M.Numerico,\n"
                       "  M.Caracter, M.Data\n"
                       "from MD_ItensPedidoVenda M\n"
                       "where M.FK_ITENSPEDIDOVENDA = :Pk",
                       "QItensPedido", "FK_ITENSPEDIDOVENDA"),
         DetalhePedido("QDesmembroItens", "updDesmembroItens",
                       SqlDesmembro("DesmembroItensPedVenda", "FK_ItensPedidoVenda"), "QItensPedido",
                       "FK_ITENSPEDIDOVENDA"),
         DetalhePedido("QVendedores", "updVendedores",
                       "select VP.Pk, VP.FK_Vendedor, VP.FK_PedidoVenda, VP.BaseComissao, VP.ValorComissao,\n"
                       "  VP.PercentualComissao, V.Codigo as CodigoVendedor, V.Nome as NomeVendedor,\n"
                       "  TC.Descricao as DescricaoTipoComissao\n"
                       "from VendedorPedidoVenda VP\n"
                       "  left outer join Vendedor V on V.Pk = VP.FK_Vendedor\n"
                       "  left outer join TipoComissao TC on TC.Pk = V.FK_TipoComissao\n"
                       "where VP.FK_PEDIDOVENDA = :Pk",
                       "QPedidoVenda", "FK_PEDIDOVENDA"),
         // The item is read as an expression, so the packet never writes it:
         // P_AjustaItensVendedorPedido links the row after the apply.
         DetalhePedido("QItensVendedores", "updItensVendedores", SqlItensVendedorPedido, "QVendedores",
                       "FK_VENDEDORPEDIDOVENDA"),
         DetalhePedido("QTituloPedido", "updTituloPedido", SqlTituloPedido(true), "QPedidoVenda", "FK_PEDIDOVENDA"),
         DetalhePedido("QParcelasPedido", "updPercelasPedido", SqlParcelasPedido, "QTituloPedido",
                       "FK_DEFINICAOTITULOPEDIDO"),
         DetalhePedido("QMD_PedidoVenda", "updMD_PedidoVenda",
                       "select cast(M.Pk as integer) as Pk, M.FK_PedidoVenda, M.MateriaPrima, M.Componentes,\n"
                       "  M.ObservacaoPantones, M.ObservacaoArteFinal, M.ObservacaoLayOut, M.ObservacaoFotolito,\n"
                       "  M.ObservacaoAmostra, M.FKTC_TipoGravacao, M.DataArteFinal, M.DataLayOut, M.DataFotolito,\n"
                       "  M.DataAmostra, M.FKTC_Pantones, M.FKTC_ArteFinal, M.FKTC_LayOut, M.FKTC_Fotolito,\n"
                       "  M.FKTC_Amostra, M.FKTC_CorteLaser\n"
                       "from MD_PedidoVenda M\n"
                       "where M.FK_PEDIDOVENDA = :Pk",
                       "QPedidoVenda", "FK_PEDIDOVENDA"),
         {.Nome = "QSelItensOrcamento", .Sql = SqlSelItensOrcamento, .Transacao = "TrSelItensOrcamento"},
         {.Nome = "QNumeroSerieOrcamento",
          .Sql = SqlNumeroSerie("FK_ItensOrcamento"),
          .Transacao = "TrSelItensOrcamento",
          .Mestre = "QSelItensOrcamento",
          .FieldLink = "FK_ITENSORCAMENTO"},
         {.Nome = "QMD_ItensOrcamento",
          .Sql = "select M.Pk, M.FK_ItensOrcamento, M.FK_CamposMD, M.Numerico, M.Caracter, M.Data, C.NomeCampo\n"
                 "from MD_ItensOrcamento M\n"
                 "  left outer join CamposMD C on C.Pk = M.FK_CamposMD\n"
                 "where M.FK_ITENSORCAMENTO = :Pk",
          .Transacao = "TrSelItensOrcamento",
          .Mestre = "QSelItensOrcamento",
          .FieldLink = "FK_ITENSORCAMENTO"},
         {.Nome = "QDemembroItensOrcamento",
          .Sql = SqlDesmembro("DesmembroItensOrcamento", "FK_ItensOrcamento"),
          .Transacao = "TrSelItensOrcamento",
          .Mestre = "QSelItensOrcamento",
          .FieldLink = "FK_ITENSORCAMENTO"},
         {.Nome = "QDefPagtoOrcamento",
          .Sql = "select D.FK_TipoPagamentoRecebimento, D.NumeroParcela, D.Valor, D.QtdeDias\n"
                 "from DefinicaoPagtoOrcamento D\n"
                 "where D.FK_Orcamento = :iFK_Orcamento",
          .Transacao = "TrSelItensOrcamento"},
         {.Nome = "QProcRecalculaComissoes",
          .Sql = "select cResult from Proc_RecalculaComissoesPedido(:iPkPedido)",
          .Transacao = "trPedidoVenda"},
         {.Nome = "QAtributosGrade",
          .Sql = "select A.Pk, A.Descricao, A.DescricaoReduzida, T.DescricaoReduzida as DescricaoReduzidaTipoGrade\n"
                 "from AtributosTiposGrade A\n"
                 "  join TiposGrade T on T.Pk = A.FK_TiposGrade\n"
                 "where A.FK_TiposGrade in (select GP.FK_TiposGrade from GradesPossiveisProduto GP\n"
                 "  join GradeProduto G on G.FK_Produtos = GP.FK_Produto where G.Pk = :iFK_GradeProduto)"},
         {.Nome = "QFinanceiroPeloPedido",
          .Sql = "select cResult from P_FinanceiroPedidoVenda(:IFK_PedidoVenda)",
          .Transacao = "trPedidoVenda"},
         {.Nome = "QDuplicaPedido",
          .Sql = "select iPkPedidoGerado from P_DuplicaPedidoVenda(:iPkPedidoOrigem)",
          .Transacao = "TrDuplicaPedido"},
         {.Nome = "QInformacoesNFDevolucao",
          .Sql = SqlInformacoesNFDevolucao(),
          .Transacao = "TrInformacoesNFDevolucao",
          .Atualizacao = "updInformacoesNFDevolucao"},
         {.Nome = "QItensNFDevolucao", .Sql = SqlItensNFDevolucao()}},
    .Procedimentos = {{"SPMudaStatusOrcamento", "PROC_MUDASITUACAOORCAMENTO", "trPedidoVenda"},
                      {"SPAjustaItensVendedorPedido", "P_AJUSTAITENSVENDEDORPEDIDO", "trPedidoVenda"}},
    .Provedores = {{.Nome = "dspCadPedidoVenda", .DataSet = "QPedidoVenda"},
                   {.Nome = "dspSelItensOrcamento",
                    .DataSet = "QSelItensOrcamento",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Orcamento", "ORCAMENTO"}}},
                   // Run as an order made from the quotation is saved.
                   {.Nome = "dspMudaStatusOrcamento",
                    .DataSet = "SPMudaStatusOrcamento",
                    .ChavesMestre = {{"IFK_ORCAMENTO", "ORCAMENTO"}},
                    .Operacao = TipoDireito::Inclui},
                   {.Nome = "dspDefPagtoOrcamento",
                    .DataSet = "QDefPagtoOrcamento",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Orcamento", "ORCAMENTO"}}},
                   {.Nome = "dspRecalculaComissoesPedido",
                    .DataSet = "QProcRecalculaComissoes",
                    .ChavesMestre = {{"iPkPedido", "PEDIDOVENDA"}},
                    .Operacao = TipoDireito::Altera},
                   {.Nome = "dspAtributosGrade", .DataSet = "QAtributosGrade", .SomenteLeitura = true},
                   {.Nome = "dspFinanceiroPeloPedido",
                    .DataSet = "QFinanceiroPeloPedido",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"IFK_PedidoVenda", "PEDIDOVENDA"}}},
                   {.Nome = "dspDuplicaPedido",
                    .DataSet = "QDuplicaPedido",
                    .ChavesMestre = {{"iPkPedidoOrigem", "PEDIDOVENDA"}},
                    .Operacao = TipoDireito::Inclui},
                   {.Nome = "dspAjustaItensVendedorPedido", .DataSet = "SPAjustaItensVendedorPedido"},
                   {.Nome = "dspInformacoesNFDevolucao", .DataSet = "QInformacoesNFDevolucao"},
                   {.Nome = "dspItensNFDevolucao",
                    .DataSet = "QItensNFDevolucao",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Orcamento", "ORCAMENTO"}, {"iFK_PedidoVenda", "PEDIDOVENDA"}}}},
};
