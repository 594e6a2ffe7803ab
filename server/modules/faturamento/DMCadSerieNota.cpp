#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Invoice series of one company (never of its group), one key or all, with
// the current values of their invoice and RPS counters (read only).
extern const DefinicaoModulo DMCadSerieNota{
    .Classe = "TRDMCadSerieNota",
    .Transacoes = {{"trSerieNota"}},
    .Atualizacoes = {{.Nome = "updSerieNota", .Tabela = "SERIENOTA"}},
    .Queries = {{.Nome = "QSerieNota",
                 .Sql = "select S.Pk, S.Fk_Empresas, S.Fk_ModeloDocumentoFiscal, S.Fk_ConfiguracaoFormularios,\n"
                        "  S.Fk_TipoDocumento, S.CodSerieNota, S.Descricao, S.SerieNotaFiscal, S.Especie, S.Sequencial,\n"
                        "  S.UltimoNumero, S.UltimoNumeroRPS, S.SerieRPS, S.Ativo,\n"
                        "  NF.Sequencia as SequenciaAtualNF, RPS.Sequencia as SequenciaAtualRPS\n"
                        "from SerieNota S\n"
                        "  left outer join Kv_Sequencia NF on NF.FK_TipoCadastro = 7 and NF.FK_Empresas = S.Fk_Empresas\n"
                        "    and NF.Diferenciador = S.Pk\n"
                        "  left outer join Kv_Sequencia RPS on RPS.FK_TipoCadastro = 76\n"
                        "    and RPS.FK_Empresas = S.Fk_Empresas and RPS.Diferenciador = S.Pk\n"
                        "where S.Fk_Empresas = :Fk_Empresas and " + ChaveOuTodas("S"),
                 .Transacao = "trSerieNota",
                 .Atualizacao = "updSerieNota"}},
    .Provedores = {{.Nome = "dspCadSerieNota", .DataSet = "QSerieNota"}},
};
