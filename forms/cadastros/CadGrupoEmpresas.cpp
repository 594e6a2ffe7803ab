// The company groups and the companies each holds. A company leaves a group
// without being deleted, and only a company without a group (or of this one)
// may join it.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

namespace {

TKvDbLookupComboBox& LookupEmpresa(TTelaGenerica& Tela) {
  return *dynamic_cast<TKvDbLookupComboBox*>(Tela.Detalhe("Empresas")->Controles.at("PK"));
}

// The companies offered: those without a group and those of the group shown.
void LigaLookupEmpresa(TTelaGenerica& Tela) {
  TKvDbLookupComboBox& Combo = LookupEmpresa(Tela);
  const auto Anterior = Combo.OnBeforeAtivaSelect;
  Combo.OnBeforeAtivaSelect = [&Tela, &Combo, Anterior](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    Combo.Params.ParamByName("FK_GRUPO").Value = TValor::Inteiro32(Tela.DataSet().Pk());
  };
}

// The company's code and name in its row.
void CopiaEmpresa(TTelaGenerica& Tela) {
  TClientDataSet& D = *Tela.DataSetPorNome("cdsEmpresas");
  const TField& Pk = D.FieldByName("PK");
  if (Pk.IsNull()) return;
  for (const char* Campo : {"CODIGO", "NOME"})
    D.FieldByName(Campo).SetValue(ValorCampoPorPk("EMPRESAS", Campo, Pk.AsInteger()));
}

}  // namespace

extern const DefinicaoTela CadGrupoEmpresas{
    .Classe = "TCadGrupoEmpresas",
    .Caption = "Grupo de Empresas",
    .Rotina = "AbreCadGrupoEmpresas",
    .Modulo = "DMCadGrupoEmpresas",
    .Provedor = "dspCadGrupoEmpresas",
    .DataSet = "cdsGrupoEmpresas",
    .Barra = {.Tabela = "GRUPOEMPRESAS",
              .Generator = "G_GRUPOEMPRESAS",
              .CampoChave = "Codigo",
              .RotinaImpressao = "AbreSelRelatorioGrupoEmpresas",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 4,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .TamanhoDigitado = 40}},
    .Detalhes = {{.Nome = "Empresas",
                  .Caption = "Empresas",
                  .DataSet = "cdsEmpresas",
                  .CampoAninhado = "QEmpresas",
                  .Campos = {{.Campo = "Pk", .Caption = "Empresa", .Tipo = TTipoCampo::Lookup, .Obrigatorio = true,
                              .Lookup = "EmpresasDoGrupo"}},
                  .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                              {.Campo = "Nome", .Titulo = "Nome", .Largura = 40}}}},
    .Eventos = {{"TCadGrupoEmpresas", "OnShow", LigaLookupEmpresa},
                {"cdsEmpresas", "BeforePost", CopiaEmpresa}},
};
