#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/vendas/CustoItemOrcamento.h"

// The maintenance quotation as one nest: the quotation by select kind within
// the company with its current status (P_STATUSATUALORCAMENTOMANUT), its
// items and its product under maintenance with the invoices of its cycle;
// its status history, saved in the same transaction; and the maintenance
// order an approved quotation becomes (P_GERAPEDIDOMANUTENCAO), in that
// transaction too; the panel's list, the invoice items a quotation may take,
// and the sales quotation item's cost build-up the sales module also serves.
namespace {

DefinicaoQuery DetalheOrcamentoManutencao(const char* Nome, const char* Atualizacao, const char* Sql) {
  return {.Nome = Nome,
          .Sql = Sql,
          .Transacao = "TrOrcamento",
          .Atualizacao = Atualizacao,
          .Mestre = "QOrcamento",
          .FieldLink = "FK_ORCAMENTOMANUTENCAO"};
}

const std::string SqlOrcamentoManutencao =
    "select O.Pk, O.FK_Empresas, O.Codigo, O.Data, O.DataEntrada, O.DataValidade, O.PercentualDesconto,\n"
    "  O.QuantidadeDiasEntrega, O.ValorDesconto, O.ValorLiquido, O.ValorTotal,\n"
    "  PM.DescricaoProduto, PM.NumeroDeSerie, V.Nome as NomeVendedor, E.Nome as NomeCliente,\n"
    "  (select S.FK_Status from P_StatusAtualOrcamentoManut(O.Pk) S) as FK_Status,\n"
    "  (select SO.Descricao from SituacaoOrcamentoManutencao SO\n"
    "    where SO.Pk = (select S.FK_Status from P_StatusAtualOrcamentoManut(O.Pk) S)) as DescricaoSituacao\n"
    "from OrcamentoManutencao O\n"
    "  left outer join ProdutosEmManutencao PM on PM.FK_OrcamentoManutencao = O.Pk\n"
    "  left outer join Vendedor V on V.Pk = PM.FK_Vendedor\n"
    "  left outer join Entidades E on E.Pk = PM.FK_Entidades\n" +
    CondicaoTipoSelectEmpresa("OrcamentoManutencao", "O", "Codigo");

// The item's key is read as an expression: a row the form appends without
// one is keyed by the table's trigger.
const char* const SqlItensOrcamentoManutencao =
    "select cast(I.Pk as integer) as Pk, I.FK_OrcamentoManutencao, I.CodigoItem, I.FK_GradeProduto,\n"
    "  I.FK_UnidadeMedida, I.Aprovado, I.Quantidade, I.ValorUnitario, I.ValorTotal,\n"
    "  G.CodigoProduto, G.Descricao, U.CodigoUnidade, PR.FK_TipoProduto\n"
    "from ItensOrcamentoManutencao I\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
    "where I.FK_ORCAMENTOMANUTENCAO = :Pk\n"
    "order by I.CodigoItem";

const char* const SqlProdutoEmManutencaoOrcamento =
    "select cast(PM.Pk as integer) as Pk, PM.FK_Vendedor, PM.FK_CondicaoPagamento, PM.FK_GradeProduto,\n"
    "  PM.FK_Entidades, PM.FK_OrcamentoManutencao, PM.FK_PedidoManutencao, PM.DescricaoProduto, PM.NumeroDeSerie,\n"
    "  PM.FK_EntidadesContato, PM.Contato, PM.LocalFisico, PM.Observacao, PM.ProblemaAlegado, PM.LaudoTecnico,\n"
    "  PM.Garantia, PM.PrazoGarantia, PM.FK_NFSVenda, PM.FK_NFSServico, PM.FK_NFSRemessa, PM.ControlePatrimonial,\n"
    "  PM.FK_ItensNotaFiscalSaida, PM.FK_ItensNotaEntrada,\n"
    "  P.Codigo as CodigoPedido, NFSVenda.CodigoNota as CodigoNFSVenda,\n"
    "  NFSServico.CodigoNota as CodigoNFSServico, NFSRemessa.CodigoNota as CodigoNFSRemessa,\n"
    "  NFSEntrada.Pk as FK_NFSEntrada, NFSEntrada.CodigoNota as CodigoNFSEntrada,\n"
    "  NFEEntrada.Pk as FK_NFEEntrada, NFEEntrada.CodigoNota as CodigoNFEEntrada\n"
    "from ProdutosEmManutencao PM\n"
    "  left outer join PedidoManutencao P on P.Pk = PM.FK_PedidoManutencao\n"
    "  left outer join NotaFiscalSaida NFSVenda on NFSVenda.Pk = PM.FK_NFSVenda\n"
    "  left outer join NotaFiscalSaida NFSServico on NFSServico.Pk = PM.FK_NFSServico\n"
    "  left outer join NotaFiscalSaida NFSRemessa on NFSRemessa.Pk = PM.FK_NFSRemessa\n"
    "  left outer join ItensNotaFiscalSaida INS on INS.Pk = PM.FK_ItensNotaFiscalSaida\n"
    "  left outer join NotaFiscalSaida NFSEntrada on NFSEntrada.Pk = INS.FK_NotaFiscalSaida\n"
    "  left outer join ItensNotaEntrada INE on INE.Pk = PM.FK_ItensNotaEntrada\n"
    "  left outer join NotaFiscalEntrada NFEEntrada on NFEEntrada.Pk = INE.FK_NotaFiscalEntrada\n"
    "where PM.FK_ORCAMENTOMANUTENCAO = :Pk";

// The key is read as an expression: a row the form appends without one is
// keyed, and timed, by the table's trigger.
const char* const SqlHistoricoOrcamento =
    "select cast(H.Pk as integer) as Pk, H.FK_OrcamentoManutencao, H.FK_SituacaoOrcamentoManutencao,\n"
    "  H.FK_Usuarios, H.Data, H.Hora\n"
    "from HistoricoOrcamentoManutencao H\n"
    "where H.FK_OrcamentoManutencao = :iFK_OrcamentoManutencao\n"
    "order by H.Pk";

// The panel's list, one row per product under maintenance: of a quotation of
// the company below approved (approved and cancelled on their flags), or of
// an order of the company below invoiced (cancelled on its flag, invoiced
// never), each with the other document of the row if any. A row both
// documents list is the same row, listed once.
const char* const SqlListaOrcamentos =
    "with Linhas as (\n"
    "  select PM.FK_Entidades, PM.FK_OrcamentoManutencao, PM.FK_PedidoManutencao, PM.NumeroDeSerie,\n"
    "    PM.ControlePatrimonial, PM.DescricaoProduto, O.Codigo as CodigoOrcamento, P.Codigo as CodigoPedido,\n"
    "    O.Data as DataOrcamento, P.Data as DataPedido, E.Nome as NomeCliente, O.FK_Empresas as EmpresaOrcamento,\n"
    "    P.FK_Empresas as EmpresaPedido,\n"
    "    (select S.FK_Status from P_StatusAtualOrcamentoManut(O.Pk) S) as FK_StatusOrcamento,\n"
    "    (select S.FK_Usuarios from P_StatusAtualOrcamentoManut(O.Pk) S) as UsuarioOrcamento,\n"
    "    (select S.FK_Status from P_StatusAtualPedidoManut(P.Pk) S) as FK_StatusPedido,\n"
    "    (select S.FK_Usuarios from P_StatusAtualPedidoManut(P.Pk) S) as UsuarioPedido\n"
    "  from ProdutosEmManutencao PM\n"
    "    left outer join OrcamentoManutencao O on O.Pk = PM.FK_OrcamentoManutencao\n"
    "    left outer join PedidoManutencao P on P.Pk = PM.FK_PedidoManutencao\n"
    "    left outer join Entidades E on E.Pk = PM.FK_Entidades)\n"
    "select L.FK_Entidades, L.FK_OrcamentoManutencao, L.FK_PedidoManutencao, L.NumeroDeSerie, L.ControlePatrimonial,\n"
    "  L.DescricaoProduto, L.CodigoOrcamento, L.CodigoPedido, L.DataOrcamento, L.DataPedido, L.NomeCliente,\n"
    "  L.FK_StatusOrcamento, L.FK_StatusPedido, SO.Descricao as DescricaoSituacaoOrcamento,\n"
    "  SP.Descricao as DescricaoSituacaoPedido, UO.Nome as NomeUsuarioOrcamento, UP.Nome as NomeUsuarioPedido\n"
    "from Linhas L\n"
    "  left outer join SituacaoOrcamentoManutencao SO on SO.Pk = L.FK_StatusOrcamento\n"
    "  left outer join SituacaoPedidoManutencao SP on SP.Pk = L.FK_StatusPedido\n"
    "  left outer join Usuarios UO on UO.Pk = L.UsuarioOrcamento\n"
    "  left outer join Usuarios UP on UP.Pk = L.UsuarioPedido\n"
    "where (L.EmpresaOrcamento = :FK_Empresas and (L.FK_StatusOrcamento < 5\n"
    "         or (L.FK_StatusOrcamento = 5 and :sIncluiAprovados = 'S')\n"
    "         or (L.FK_StatusOrcamento = 6 and :sIncluiCancelados = 'S')))\n"
    "   or (L.EmpresaPedido = :FK_Empresas and (L.FK_StatusPedido < 4\n"
    "         or (L.FK_StatusPedido = 5 and :sIncluiCancelados = 'S')))\n"
    "order by L.FK_OrcamentoManutencao, L.FK_PedidoManutencao";

// One branch of the invoice items that may enter maintenance: the items of
// the company's invoices of a technical-assistance operation, in the
// emission range and of the entity (each unless empty), one row per serial
// number of the item. A serial number is offered until a product under
// maintenance names it for the item; an item without serial numbers is
// offered for its quantity less the products under maintenance already
// taken from it. Rows with nothing left are out.
std::string RamoItensParaManutencao(const char* Tipo, const char* Nota, const char* Itens, const char* Ligacao,
                                    const char* Grade) {
  const std::string L = Ligacao;
  return std::string("select * from (\n  select cast('") + Tipo +
         "' as varchar(1)) as TipoNota, N.FK_Entidades, N.CodigoNota, N.DataEmissao, E.Nome, I.Pk,\n"
         "    I." + Grade + " as FK_GradeProdutos, I.CodigoProduto, cast(I.DescricaoProduto as varchar(2048))"
         " as DescricaoProduto,\n"
         "    NS.NumeroSerie,\n"
         "    case when NS.Pk is null then I.QuantidadeItem - (select count(*) from ProdutosEmManutencao PM\n"
         "        where PM." + L + " = I.Pk)\n"
         "      else 1 - (select count(*) from ProdutosEmManutencao PM\n"
         "        where PM." + L + " = I.Pk and PM.NumeroDeSerie = NS.NumeroSerie) end as Quantidade\n"
         "  from " + Nota + " N\n"
         "    join OpNotaFiscal O on O.Pk = N.FK_OpNotaFiscal and O.EntradaAssistTecnica = 'S'\n"
         "    join " + Itens + " I on I.FK_" + Nota + " = N.Pk\n"
         "    left outer join Entidades E on E.Pk = N.FK_Entidades\n"
         "    left outer join NumeroSerieProduto NS on NS." + L + " = I.Pk\n"
         "  where N.FK_Empresas = :iFK_Empresas\n"
         "    and N.DataEmissao >= coalesce(nullif(:dEmissaoInicial, date '1899-12-30'), N.DataEmissao)\n"
         "    and N.DataEmissao <= coalesce(nullif(:dEmissaoFinal, date '1899-12-30'), N.DataEmissao)\n"
         "    and (:iFK_Entidades = 0 or N.FK_Entidades = :iFK_Entidades)) R\n"
         "where R.Quantidade > 0\n";
}

const std::string SqlItensParaManutencao =
    RamoItensParaManutencao("S", "NotaFiscalSaida", "ItensNotaFiscalSaida", "FK_ItensNotaFiscalSaida",
                            "FK_GradeProdutos") +
    "union all\n" +
    RamoItensParaManutencao("E", "NotaFiscalEntrada", "ItensNotaEntrada", "FK_ItensNotaEntrada", "FK_GradeProduto") +
    "order by 4, 3, 6, 10";

}  // namespace

extern const DefinicaoModulo DMCadOrcamentoManutencao{
    .Classe = "TRDMCadOrcamentoManutencao",
    .Transacoes = {{"TrOrcamento"}, {"TrCustoItemOrcamento"}},
    .Atualizacoes = ComCustoItemOrcamento<DefinicaoAtualizacao>(
        {{.Nome = "updOrcamento", .Tabela = "ORCAMENTOMANUTENCAO"},
         {.Nome = "updItensOrcamento", .Tabela = "ITENSORCAMENTOMANUTENCAO"},
         {.Nome = "updProdutoEmManutencao", .Tabela = "PRODUTOSEMMANUTENCAO"},
         {.Nome = "updHistoricoOrcamento",
          .Tabela = "HISTORICOORCAMENTOMANUTENCAO",
          .Mestres = {{"FK_ORCAMENTOMANUTENCAO", "ORCAMENTOMANUTENCAO"}}}},
        AtualizacoesCustoItemOrcamento()),
    .Queries = ComCustoItemOrcamento<DefinicaoQuery>(
        {{.Nome = "QOrcamento",
          .Sql = SqlOrcamentoManutencao,
          .Transacao = "TrOrcamento",
          .Atualizacao = "updOrcamento"},
         DetalheOrcamentoManutencao("QItensOrcamento", "updItensOrcamento", SqlItensOrcamentoManutencao),
         DetalheOrcamentoManutencao("QProdutoEmManutencao", "updProdutoEmManutencao", SqlProdutoEmManutencaoOrcamento),
         {.Nome = "QHistoricoOrcamento",
          .Sql = SqlHistoricoOrcamento,
          .Transacao = "TrOrcamento",
          .Atualizacao = "updHistoricoOrcamento"},
         {.Nome = "QListaOrcamentos", .Sql = SqlListaOrcamentos},
         {.Nome = "QItensParaManutencao", .Sql = SqlItensParaManutencao},
         {.Nome = "QGeraPedidoManutencao",
          .Sql = "select IPKPEDIDO from P_GeraPedidoManutencao(:iFk_Orcamento)",
          .Transacao = "TrOrcamento"}},
        QueriesCustoItemOrcamento()),
    .Provedores = ComCustoItemOrcamento<DefinicaoProvedor>(
        {{.Nome = "dspOrcamento", .DataSet = "QOrcamento"},
         {.Nome = "dspHistoricoOrcamento",
          .DataSet = "QHistoricoOrcamento",
          .ChavesMestre = {{"iFK_OrcamentoManutencao", "ORCAMENTOMANUTENCAO"}}},
         {.Nome = "dspListaOrcamentos", .DataSet = "QListaOrcamentos", .SomenteLeitura = true},
         {.Nome = "dspItensParaManutencao", .DataSet = "QItensParaManutencao", .SomenteLeitura = true},
         // The approval writes the order: the form's insert right.
         {.Nome = "dspGeraPedidoManutencao",
          .DataSet = "QGeraPedidoManutencao",
          .ChavesMestre = {{"iFk_Orcamento", "ORCAMENTOMANUTENCAO"}},
          .Operacao = TipoDireito::Inclui}},
        ProvedoresCustoItemOrcamento()),
};
