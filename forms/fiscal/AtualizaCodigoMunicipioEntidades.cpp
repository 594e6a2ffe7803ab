// The IBGE municipality code of the company's or its group's entities'
// addresses filled from their postal codes, all of them or only those
// without a code, in one server transaction.
#include <string>

#include "Lib/controls/CLibStatusBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// The generic parameter form plus a progress bar. AtualizaCodigosMunicipio casts the form it
// receives to this class, so the definition's Fabrica has to go on creating this type.
class TAtualizaCodigoMunicipioEntidades : public TTelaGenerica {
public:
  explicit TAtualizaCodigoMunicipioEntidades(TComponent* Dono);
  // Created in the constructor with the form as its owner, so it is not deleted here.
  TKvStatusBar* StbAtualizaCodigo;
};

// The addresses walked in postal-code order, one lookup per postal code, a
// code stored only when one is found; the gauge hidden in any case.
bool AtualizaCodigosMunicipio(TTelaGenerica& Tela) {
  auto& Form = dynamic_cast<TAtualizaCodigoMunicipioEntidades&>(Tela);
  TKvClientDataSet Enderecos;
  Enderecos.RemoteServer = &Tela.Modulo();
  Enderecos.ProviderName = "dspAualizaCodMunicEntidades";
  // The parameters come from the server's provider; they must be fetched before the scope and the
  // filter below can be assigned by name.
  Enderecos.FetchParams();
  AtribuiParamsEscopo(Enderecos.Params, TEscopoEmpresa::Grupo);
  // Only an exact "S" restricts the run to addresses without a code; an unset box is sent as "N"
  // and takes them all.
  Enderecos.Params.ParamByName("sSomenteCodigoZerado").Value =
      TValor::Texto(Tela.DataSet().FieldByName("SomenteCodigoZerado").AsString() == "S" ? "S" : "N");
  Enderecos.Abre();
  TKvStatusBar& Barra = *Form.StbAtualizaCodigo;
  Barra.AtribuiMinimoProgresso(1);
  // The range runs from 1 to the number of rows, matching the counter, which is raised before each
  // update.
  Barra.AtribuiMaximoProgresso(Enderecos.RecordCount());
  Barra.MostraProgresso();
  try {
    std::string CepAnterior;
    int Codigo = 0, Linha = 0;
    for (Enderecos.First(); !Enderecos.Eof(); Enderecos.Next()) {
      const std::string Cep = Enderecos.FieldByName("CEP").AsString();
      // The code found is kept while the postal code repeats: rows with P, P, Q make two lookups.
      // The test for the first row is needed because an empty postal code there would equal the
      // initial CepAnterior and skip its lookup.
      if (Linha == 0 || Cep != CepAnterior) Codigo = DMKovraLoja()->CodigoIbgePorCep(Cep);
      CepAnterior = Cep;
      // 0 means no code was found, and the address keeps the one it has. A code that is already
      // right is not written, so that row is not sent as a change.
      if (Codigo != 0 && Enderecos.FieldByName("CodigoMunicipio").AsInteger() != Codigo) {
        Enderecos.Edit();
        Enderecos.FieldByName("CodigoMunicipio").SetAsInteger(Codigo);
        Enderecos.Post();
      }
      Barra.AtualizaProgresso(++Linha);
    }
  } catch (...) {
    // Hidden here and again after the loop, as the exception leaves before the second call; it is
    // then passed on to the caller.
    Barra.EscondeProgresso();
    throw;
  }
  Barra.EscondeProgresso();
  // The edits so far are only in the local dataset; this sends them together, and its result tells
  // the execution whether to report success.
  return Enderecos.GravaComTransacao();
}

}  // namespace

// Declared ahead because the constructor needs the definition, while the definition's Fabrica
// needs the class.
extern const DefinicaoTela AtualizaCodigoMunicipioEntidades;

namespace {

TAtualizaCodigoMunicipioEntidades::TAtualizaCodigoMunicipioEntidades(TComponent* Dono)
    : TTelaGenerica(Dono, AtualizaCodigoMunicipioEntidades) {
  StbAtualizaCodigo = new TKvStatusBar(this);
  StbAtualizaCodigo->SetName("StbAtualizaCodigo");
  StbAtualizaCodigo->SetParent(this);
  StbAtualizaCodigo->SetAlign(alBottom);
  // The form grows by the bar's height, so the bar at the bottom takes no room from the fields.
  SetClientHeight(ClientHeight() + StbAtualizaCodigo->Height());
}

}  // namespace

extern const DefinicaoTela AtualizaCodigoMunicipioEntidades{
    .Classe = "TAtualizaCodigoMunicipioEntidades",
    .Caption = "Atualiza Código Município - Entidades",
    .Rotina = "AbreAtualizaCodigoMunicipioEntidades",
    .Argumentos = "",
    .Modulo = "DMUtilitarios",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {{.Campo = "SomenteCodigoZerado", .Caption = "Atualizar somente Códigos de Município em Branco",
                .Tipo = TTipoCampo::SimNao, .Nome = "CBSomenteCodigoZerado"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TAtualizaCodigoMunicipioEntidades(Dono); },
    .Execucao = {.Texto = "Atualizando Códigos de Município.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       // When the save fails the form stays open without the closing message, and
                       // the user can run it again.
                       if (!AtualizaCodigosMunicipio(Tela)) return;
                       Mensagem("Processo Concluído.", 2);
                       Tela.SetModalResult(mrOk);
                     }},
};
