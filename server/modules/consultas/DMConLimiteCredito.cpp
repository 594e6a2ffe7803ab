#include "server/modules/Modulos.h"

// A customer's credit position in a company: the customer's row with the
// four lists that hold his credit, each read by the database procedure the
// available-credit procedure sums, with the master's PK and FK_EMPRESAS.
namespace {

DefinicaoQuery ListaDoCliente(const char* Nome, const std::string& Sql, const char* FieldLink = "FK_ENTIDADES") {
  return {.Nome = Nome, .Sql = Sql, .Transacao = "TrLimiteCredito", .Mestre = "QLimiteCredito", .FieldLink = FieldLink};
}

std::string Parcelas(const char* EmAtraso) {
  return "select FK_ENTIDADES, DATAEMISSAO, VALOREMABERTOPARCELA, DATAVENCIMENTO, DOCUMENTOPARCELA,\n"
         "  CODIGOTIPODOCUMENTO, STATUSATUAL\n"
         "from PROC_PARCELASLIMITECREDITO(:PK, :FK_EMPRESAS)\n"
         "where EMATRASO = '" + std::string(EmAtraso) + "'";
}

}  // namespace

// The client sends the company as FK_EMPRESAS, the name the query binds.
extern const DefinicaoModulo DMConLimiteCredito{
    .Classe = "TRDMConLimiteCredito",
    .Transacoes = {{"TrLimiteCredito"}},
    .Queries = {{.Nome = "QLimiteCredito",
                 .Sql = "select E.PK, cast(:FK_EMPRESAS as integer) as FK_EMPRESAS, E.CODIGO, E.NOME,\n"
                        "  E.DATACADASTRO, coalesce(T.DESCRICAO, '') as CONCEITOCLIENTE, E.LIMITECREDITO\n"
                        "from ENTIDADES E\n"
                        "  left join TIPOCONCEITOENTIDADES T on T.PK = E.FK_TIPOCONCEITO\n"
                        "where E.PK = :PK",
                 .Transacao = "TrLimiteCredito"},
                ListaDoCliente("QTitulosAberto", Parcelas("N")),
                ListaDoCliente("QTitulosAtraso", Parcelas("S")),
                ListaDoCliente("QPedidosVenda",
                               "select PK, FK_ENTIDADES, DATAEMISSAO, NUMEROPEDIDOVENDA, NUMEROPEDIDOCLIENTE,\n"
                               "  TOTALLIQUIDO, SITUACAOPEDIDO\n"
                               "from PROC_PEDIDOSLIMITECREDITO(:PK, :FK_EMPRESAS)"),
                ListaDoCliente("QControleCheque",
                               "select LANCAMENTO, CODIGOBANCO, CONTA, AGENCIA, CHEQUE, DATAEMISSAO,\n"
                               "  DATAPARADEPOSITO, VALOR\n"
                               "from PROC_CHEQUESLIMITECREDITO(:PK, :FK_EMPRESAS)",
                               ""),
                // The available credit the procedure computes; the company is checked as every company key.
                {.Nome = "QProcLimiteCredito",
                 .Sql = "select nResult from Proc_LimiteCreditoCliente(:PKENTIDADE, :PKEMPRESA)",
                 .Transacao = "TrLimiteCredito"}},
    .Provedores = {{.Nome = "dspConLimiteCredito",
                    .DataSet = "QLimiteCredito",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"PK", "ENTIDADES"}}},
                   {.Nome = "dspProcLimiteCredito",
                    .DataSet = "QProcLimiteCredito",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"PKENTIDADE", "ENTIDADES"}}}},
};
