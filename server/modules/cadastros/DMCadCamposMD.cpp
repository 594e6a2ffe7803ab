#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The definitions of user-defined fields: one key or all with the fields
// whose parent each is, the fields of a purpose, and the copy of a parent
// with its dependents.
namespace {

const char* const ColunasCampos =
    "C.Pk, C.FK_FinalidadeCamposMD, C.FK_CamposMD, C.Codigo, C.NomeCampo, C.Descricao, C.Campo, C.Formula,\n"
    "  C.Cria, C.Edita, C.Label, C.Topo, C.Esquerda, C.Tamanho, C.FK_TipoCampo, C.Obrigatorio, C.Picture,\n"
    "  C.TabOrder, C.TamanhoCaracter";

}  // namespace

extern const DefinicaoModulo DMCadCamposMD{
    .Classe = "TRDMCadCamposMD",
    .Transacoes = {{"TrCamposMD"}},
    .Atualizacoes = {{.Nome = "updCampos", .Tabela = "CAMPOSMD"}},
    .Queries = {{.Nome = "QCampos",
                 .Sql = std::string("select ") + ColunasCampos + "\n"
                        "from CamposMD C\n"
                        "where " + ChaveOuTodas("C"),
                 .Transacao = "TrCamposMD",
                 .Atualizacao = "updCampos"},
                // Written with the statements generated from its table.
                {.Nome = "QCamposDependentes",
                 .Sql = "select Pk, FK_CamposMD, Codigo, Descricao, NomeCampo, Campo, Cria, Label, FK_TipoCampo\n"
                        "from CamposMD\n"
                        "where FK_CamposMD = :Pk",
                 .Transacao = "TrCamposMD",
                 .Mestre = "QCampos",
                 .FieldLink = "FK_CAMPOSMD"},
                {.Nome = "QCamposDisponiveis",
                 .Sql = "select Pk, NomeCampo, TabOrder from CamposMD\n"
                        "where FK_FinalidadeCamposMD = :iFK_FinalidadeCamposMD",
                 .Transacao = "TrCamposMD"},
                {.Nome = "QDuplicaCampoPai", .Sql = "select iNovaPk from P_DuplicaCamposMDPai(:iPkCampoPai)"},
                {.Nome = "QListaCamposMD",
                 .Sql = std::string("select ") + ColunasCampos + "\n"
                        "from CamposMD C\n"
                        "where C.FK_FinalidadeCamposMD = :iFK_FinalidadeCamposMD"}},
    .Provedores = {{.Nome = "dspCampos", .DataSet = "QCampos"},
                   {.Nome = "dspCamposDisponiveis", .DataSet = "QCamposDisponiveis"},
                   {.Nome = "dspDuplicaCampoPai", .DataSet = "QDuplicaCampoPai"},
                   {.Nome = "dspListaCamposMD", .DataSet = "QListaCamposMD"}},
};
