#include <string>
#include <utility>

#include "server/modules/Modulos.h"

// The procedures that forms call while a document is typed: the ICMS of a
// product, the fiscal nature of a line and the system alerts of the main
// window. Each provider selects its procedure's outputs under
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
                  "left join OPFISICAESTOQUE O on O.PK = N.FK_OPFISICAESTOQUE")},
    .Provedores = {{.Nome = "dspAlertasSistema", .DataSet = "QAlertasSistema"},
                   {.Nome = "dspSitTribIcmsProduto", .DataSet = "QSitTribIcmsProduto"},
                   {.Nome = "dspAliquotaIcmsOperacao", .DataSet = "QAliquotaIcmsOperacao"},
                   {.Nome = "dspNaturezaFiscalProduto", .DataSet = "QNaturezaFiscalProduto"}},
};
