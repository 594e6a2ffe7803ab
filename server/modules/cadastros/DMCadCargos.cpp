#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The positions, one key or all, with their qualifications and the four
// lists of attributes, each list the rows of one attribute type.
namespace {

DefinicaoQuery Atributos(const char* Nome, const char* Atualizacao, int Tipo) {
  return {.Nome = Nome,
          .Sql = "select Pk, FK_Cargos, Descricao, FK_TipoAtributoCargo from AtributosCargo\n"
                 "where FK_CARGOS = :Pk and FK_TipoAtributoCargo = " + std::to_string(Tipo),
          .Transacao = "TrCargos",
          .Atualizacao = Atualizacao,
          .Mestre = "QCargos",
          .FieldLink = "FK_CARGOS"};
}

}  // namespace

extern const DefinicaoModulo DMCadCargos{
    .Classe = "TRDMCadCargos",
    .Transacoes = {{"TrCargos"}},
    .Atualizacoes = {{.Nome = "updCargos", .Tabela = "CARGOS"},
                     {.Nome = "updCompetencias", .Tabela = "ATRIBUTOSCARGO"},
                     {.Nome = "updHabilidades", .Tabela = "ATRIBUTOSCARGO"},
                     {.Nome = "updExperiencias", .Tabela = "ATRIBUTOSCARGO"},
                     {.Nome = "updConhecimentos", .Tabela = "ATRIBUTOSCARGO"},
                     {.Nome = "updQualificacoesCargo", .Tabela = "QUALIFICACOESCARGO"}},
    .Queries = {{.Nome = "QCargos",
                 .Sql = "select C.Pk, C.Codigo, C.Descricao, C.CBO, C.SalarioBase, C.Observacao, C.Fk_GrauInstrucao\n"
                        "from Cargos C\n"
                        "where " + ChaveOuTodas("C"),
                 .Transacao = "TrCargos",
                 .Atualizacao = "updCargos"},
                Atributos("QCompetencias", "updCompetencias", 1),
                Atributos("QHabilidades", "updHabilidades", 2),
                Atributos("QExperiencias", "updExperiencias", 3),
                Atributos("QConhecimentos", "updConhecimentos", 4),
                {.Nome = "QQualificacoesCargo",
                 .Sql = "select QC.Pk, QC.FK_Cargos, QC.FK_QualificacaoProfissional,\n"
                        "  Q.Descricao as DescricaoQualificacao\n"
                        "from QualificacoesCargo QC\n"
                        "  inner join QualificacaoProfissional Q on Q.Pk = QC.FK_QualificacaoProfissional\n"
                        "where QC.FK_CARGOS = :Pk",
                 .Transacao = "TrCargos",
                 .Atualizacao = "updQualificacoesCargo",
                 .Mestre = "QCargos",
                 .FieldLink = "FK_CARGOS"}},
    .Provedores = {{.Nome = "dspCargos", .DataSet = "QCargos"}},
};
