/*
 * Builds four module definitions through ModuloTabelaRH, each from seven strings matched by
 * position, so their order matters; the last is the column list, written with the alias T.
 */
#include "server/modules/cadastros/TabelasRH.h"

// The unions, working hours, benefits and professional qualifications.
extern const DefinicaoModulo DMCadSindicatos = ModuloTabelaRH(
    {"TRDMCadSindicatos", "TrSindicatos", "dspSindicatos", "QSindicatos", "updSindicatos", "SINDICATOS",
     "T.Pk, T.Codigo, T.Descricao, T.Sigla"});
// Has no Sigla column, unlike the unions.
extern const DefinicaoModulo DMCadHorarios = ModuloTabelaRH(
    {"TRDMCadHorarios", "TrHorarios", "dspHorarios", "QHorarios", "updHorarios", "HORARIOS",
     "T.Pk, T.Codigo, T.Descricao"});
// A column missing from this list is not read by the module.
extern const DefinicaoModulo DMCadBeneficios = ModuloTabelaRH(
    {"TRDMCadBeneficios", "TrBeneficios", "dspBeneficios", "QBeneficios", "updBeneficios", "BENEFICIOS",
     "T.Pk, T.Codigo, T.Descricao, T.DescontaDependente, T.PercentualDesconto, T.ValorDesconto, T.Observacao"});
// The inner names use the short Qualificacao; only the class and table carry the full name.
extern const DefinicaoModulo DMCadQualificacaoProfissional = ModuloTabelaRH(
    {"TRDMCadQualificacaoProfissional", "TrQualificacao", "dspQualificacao", "QQualificacao", "updQualificacao",
     "QUALIFICACAOPROFISSIONAL", "T.Pk, T.Codigo, T.Descricao"});
