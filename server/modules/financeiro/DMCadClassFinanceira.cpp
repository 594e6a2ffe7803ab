#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Financial classifications of the company scope, one key or all (Pk 0),
// and the next free code under a level in a transaction of its own.
extern const DefinicaoModulo DMCadClassFinanceira{
    .Classe = "TRDMCadClassFinanceira",
    .Transacoes = {{"trClassifFinanceira"}, {"TrProxCodClassFinanceira"}},
    .Atualizacoes = {{.Nome = "updClassifFinanceira", .Tabela = "CLASSFINANCEIRA"}},
    .Queries = {{.Nome = "QClassifFinanceira",
                 .Sql = "select C.Pk, C.FK_Empresas, C.FK_GrupoEmpresas, C.CodigoClassificacao, C.Descricao, C.Ativo,\n"
                        "  C.ReceitaDespesa, C.CustoIndiretoProducao\n"
                        "from ClassFinanceira C\n"
                        "where " + EscopoEmpresa("C") + "\n  and " + ChaveOuTodas("C"),
                 .Transacao = "trClassifFinanceira",
                 .Atualizacao = "updClassifFinanceira"},
                {.Nome = "QProxCodClassFinanceira",
                 .Sql = "select * from Proc_ProxCodigoClassFinan(:FK_Empresas, :FK_GrupoEmpresas, :cCodigoNivel)",
                 .Transacao = "TrProxCodClassFinanceira"}},
    .Provedores = {{.Nome = "dspCadClassFinanceira", .DataSet = "QClassifFinanceira"},
                   {.Nome = "dspProxCodClassFinanceira", .DataSet = "QProxCodClassFinanceira", .SomenteLeitura = true}},
};
