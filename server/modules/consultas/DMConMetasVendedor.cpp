#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

// The sellers of the company scope (inactive ones only with
// sIncluiInativos "S") and one seller's targets against what was sold
// (P_COTAVENDEDOR).
extern const DefinicaoModulo DMConMetasVendedor{
    .Classe = "TRDMConMetasVendedor",
    .Transacoes = {{"TrConMetasVendedor"}},
    .Queries = {{.Nome = "qConMetasVendedor",
                 .Sql = "select V.Codigo, V.Nome, V.Pk\n"
                        "from Vendedor V\n"
                        "where (V.FK_Empresas = :iFK_Empresas or V.FK_GrupoEmpresas = :iFK_GrupoEmpresas)\n"
                        "  and " + SenaoZero("iFK_Vendedor", "V.Pk = :iFK_Vendedor") + "\n"
                        "  and (cast(:sIncluiInativos as varchar(1)) = 'S' or V.Ativo = 'S')\n"
                        "order by V.Codigo, V.Pk",
                 .Transacao = "TrConMetasVendedor"},
                {.Nome = "qConMetasVendedorItens",
                 .Sql = "select C.PERIODOINICIAL, C.PERIODOFINAL, C.COTAPREVISTA, C.VALORVENDIDO, C.SALDO\n"
                        "from P_COTAVENDEDOR(:dDataIni, :dDataFim, :iFK_Vendedor, :sPedidoNota, :sConsolidado,\n"
                        "  :iFK_Empresa) C",
                 .Transacao = "TrConMetasVendedor"}},
    .Provedores = {{.Nome = "dspConMetasVendedor", .DataSet = "qConMetasVendedor", .SomenteLeitura = true},
                   {.Nome = "dspConMetasVendedorItens",
                    .DataSet = "qConMetasVendedorItens",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Vendedor", "VENDEDOR"}}}},
};
