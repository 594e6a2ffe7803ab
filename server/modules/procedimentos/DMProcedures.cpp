#include <string>
#include <utility>

#include "server/modules/Modulos.h"

// The procedures that forms call while a document is typed: the tax data,
// price and stock of a product, the fiscal nature of a line, unit
// conversion, the Simples rates, earlier service retentions, an entity's
// addresses, CEST codes, the quotation header change and the system alerts
// of the main window. Each provider selects its procedure's outputs under
// the names the forms read; the rules live beside the procedures in the
// schema.
namespace {

DefinicaoQuery Consulta(std::string Nome, std::string Sql) {
  return {.Nome = std::move(Nome), .Sql = std::move(Sql), .Transacao = "TrProcedures"};
}

}  // namespace

extern const DefinicaoModulo DMProcedures{
    .Classe = "TRDMProcedures",
    .Transacoes = {{"TrProcedures"}},
    .Queries =
        {Consulta("QAlertasSistema",
                  "select IFK_EMPRESAS, SNOMEEMPRESA, IPKALERTA, SALERTA, IRETORNOAUX, DRETORNOAUX, SRETORNOAUX\n"
                  "from P_ALERTASSISTEMA(:iPkSistema, :iPkUsuario)"),
         Consulta("QSitTribIcmsProduto",
                  "select ISITUACAOTRIBUTARIAICMS, NREDUCAOICMS, NALIQUOTAICMS, NIVASUBSTTRIB, NREDUCAOICMSST,\n"
                  "  NALIQUOTAICMSST\n"
                  "from P_SITTRIBUTICMSPORESTADO(:iPkEmpresa, :iPkOpNotaFiscal, :iPkEntidade, :iPkGradeProduto)"),
         Consulta("QAliquotaIcmsOperacao",
                  "select NRESULT as ALIQUOTAICMS\n"
                  "from PROC_ALIQUOTAICMSOPERACAO(:FK_EMPRESAS, :FK_OPNOTAPRODUTO, :FK_CLIFOR, :FK_GRADEPRODUTO)"),
         Consulta("QNaturezaFiscalProduto",
                  "select P.IFK_NATUREZAFISCAL, N.CODIGONATUREZA, N.DESCRICAO, N.FK_OPFISICAESTOQUE, N.FK_MENSAGEMPADRAO,\n"
                  "  N.INCORPORANOTOTAL, N.LANCAMATPRIMABENEF, N.GERAFINANCEIRO, O.PERMITENEGATPRIMEIRO,\n"
                  "  O.PERMITENEGATSEGUNDO, O.FK_ESTOQUELCTO1\n"
                  "from P_NATUREZAFISCALPRODUTO(:iPkEmpresa, :iPkEntidade, :iPkGradeProduto, :iPkOpNota,\n"
                  "  :iPkSituacaoTributariaIcms) P\n"
                  "left join NATUREZAFISCAL N on N.PK = P.IFK_NATUREZAFISCAL\n"
                  "left join OPFISICAESTOQUE O on O.PK = N.FK_OPFISICAESTOQUE"),
         Consulta("QPrecoVendaProduto",
                  "select PRECOPRODUTO, PRECOPRODUTOMOEDA, PERCCOMISSAO\n"
                  "from P_PRECOVENDAPRODUTO(:FK_EMPRESAS, :FK_GRADEPRODUTO, :FK_TABELAPRECOVENDA, :FK_CLIENTES, :DDATABASE)"),
         Consulta("QSaldoEstoqueProduto",
                  "select NSALDOINCLUINDOEMPENHO as SALDOESTOQUE, NSALDOATUALFISICO as SALDOFISICO, NPRECOMEDIO as PRECOMEDIO\n"
                  "from P_SALDOESTOQUEPRODUTO(:FK_ESTOQUE, :FK_EMPRESAS, :FK_GRADEPRODUTO, :DATALANCAMENTO, :EMPENHADO,\n"
                  "  :CONSOLIDAGRUPO)")},
    .Provedores = {{.Nome = "dspAlertasSistema", .DataSet = "QAlertasSistema"},
                   {.Nome = "dspSitTribIcmsProduto", .DataSet = "QSitTribIcmsProduto"},
                   {.Nome = "dspAliquotaIcmsOperacao", .DataSet = "QAliquotaIcmsOperacao"},
                   {.Nome = "dspNaturezaFiscalProduto", .DataSet = "QNaturezaFiscalProduto"},
                   {.Nome = "dspPrecoVendaProduto", .DataSet = "QPrecoVendaProduto"},
                   {.Nome = "dspSaldoEstoqueProduto", .DataSet = "QSaldoEstoqueProduto"}},
};
