#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The standard invoice messages of the company scope.
extern const DefinicaoModulo DMCadMensagemPadrao{
    .Classe = "TRDMCadMensagemPadrao",
    .Transacoes = {{"trMensagemPadrao"}},
    .Atualizacoes = {{.Nome = "updMensagemPadrao", .Tabela = "MENSAGEMPADRAO"}},
    .Queries = {{.Nome = "QMensagemPadrao",
                 .Sql = "select M.Pk, M.FK_Empresas, M.FK_GrupoEmpresas, M.FK_TipoMensagem, M.CodigoMensagem,\n"
                        "  M.DescricaoReduzida, M.Descricao, M.Referencia, M.PermiteEditar\n"
                        "from MensagemPadrao M\n"
                        "where " + ChaveOuTodas("M") + "\n"
                        "  and " + EscopoEmpresa("M"),
                 .Transacao = "trMensagemPadrao",
                 .Atualizacao = "updMensagemPadrao"}},
    .Provedores = {{.Nome = "dspCadMensagemPadrao", .DataSet = "QMensagemPadrao"}},
};
