#include "server/modules/Modulos.h"

// The numbering parameters the current company sees: its own, its group's,
// and those of registrations used by neither company nor group; never the
// invoice and RPS series counters (7, 76) nor kind 49. Sequencia is the
// counter's current value.
extern const DefinicaoModulo DMCadParametrosCodigosCadastros{
    .Classe = "TRDMCadParametrosCodigosCadastros",
    .Transacoes = {{"TrParametrosCodigosCadastros"}},
    .Atualizacoes = {{.Nome = "updParametrosCodigosCadastros", .Tabela = "PARAMETRONUMERACAO"}},
    .Queries = {{.Nome = "QParametrosCodigosCadastros",
                 .Sql = "select P.Pk, P.FK_Empresas, P.FK_GrupoEmpresas, P.FK_TipoCadastro, P.Sequencial,\n"
                        "  P.UltimoNumero, T.Descricao,\n"
                        "  (select S.IRESULT from P_SEQUENCIAATUAL(P.FK_Empresas, P.FK_GrupoEmpresas,\n"
                        "    P.FK_TipoCadastro) S) as Sequencia\n"
                        "from ParametroNumeracao P\n"
                        "  join TipoCadastro T on T.Pk = P.FK_TipoCadastro\n"
                        "where P.FK_TipoCadastro not in (7, 49, 76)\n"
                        "  and (P.FK_Empresas = :FK_EMPRESAS or P.FK_GrupoEmpresas = :FK_GRUPOEMPRESAS\n"
                        "    or (T.UtilizaEmpresa = 'N' and T.UtilizaGrupoEmpresa = 'N'\n"
                        "      and exists (select 1 from ParametroNumeracao Q\n"
                        "        where Q.FK_TipoCadastro = P.FK_TipoCadastro\n"
                        "          and (Q.FK_Empresas = :FK_EMPRESAS or Q.FK_GrupoEmpresas = :FK_GRUPOEMPRESAS\n"
                        "            or (Q.FK_Empresas is null and Q.FK_GrupoEmpresas is null)))))",
                 .Transacao = "TrParametrosCodigosCadastros",
                 .Atualizacao = "updParametrosCodigosCadastros"}},
    .Provedores = {{.Nome = "dspParametrosCodigosCadastros", .DataSet = "QParametrosCodigosCadastros"}},
};
