#include "forms/balcao/ConfigEstacaoRegras.h"

#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DirectoryDialog.h"
#include "Lib/core/LibFuncoesIni.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"

namespace RegrasConfigEstacao {

namespace {

struct TChaveEstacao {
  const char* Secao;
  const char* Campo;  // the key and the dialog's field
  enum { Registro, Texto, Marca } Tipo;
};

// In the order they are written.
constexpr TChaveEstacao ChavesEstacao[] = {
    {"Client", "SerieNota", TChaveEstacao::Registro},
    {"Client", "ConfigPedido", TChaveEstacao::Registro},
    {"Client", "ConfigOrcamento", TChaveEstacao::Registro},
    {"Client", "TabelaPreco", TChaveEstacao::Registro},
    {"CRM", "CanalContato", TChaveEstacao::Registro},
    {"CRM", "FormaConhecimento", TChaveEstacao::Registro},
    {"CRM", "PrioridadeExecucao", TChaveEstacao::Registro},
    {"Client", "DirIntegracaoVendasRemota", TChaveEstacao::Texto},
    {"Client", "DirExportaPedido", TChaveEstacao::Texto},
    {"Client", "ArqCertDigital", TChaveEstacao::Texto},
    {"Client", "CertificadoComCapicom", TChaveEstacao::Marca},
    {"eMail", "EnviaEMailDireto", TChaveEstacao::Marca},
};

// The layouts of a document's purpose, the extra button opening the graphic
// or the text layouts' registration of its kind on the one chosen.
void LigaLayoutEstacao(TTelaGenerica& Tela, const char* Campo, int Finalidade, int TipoDocumento) {
  auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo(Campo));
  if (!Combo) return;
  Combo->Params.ParamByName("FK_FINALIDADEFORMULARIO").Value = TValor::Inteiro32(Finalidade);
  Combo->AtribuiBotaoAdicional(true);
  Combo->OnClickBtnAdicional = [Combo, TipoDocumento](TComponent*, int& Chave) {
    const int Atual = ChaveEscolhida(*Combo);
    const bool Grafico = Atual != 0 && Combo->Dados().FieldByName("GRAFICO").AsString() == "S";
    Chave = AbreRotinaNomeada(Grafico ? "AbreCadConfigFormulariosGrafica" : "AbreCadConfiguracaoFormularios",
                              Combo->Owner(), {TipoDocumento, Atual});
  };
}

}  // namespace

void Carrega(TTelaGenerica& Tela) {
  LigaLayoutEstacao(Tela, "ConfigPedido", 5, 4);
  LigaLayoutEstacao(Tela, "ConfigOrcamento", 6, 5);
  TClientDataSet& D = Tela.DataSet();
  for (const TChaveEstacao& C : ChavesEstacao) {
    TField& F = D.FieldByName(C.Campo);
    switch (C.Tipo) {
      case TChaveEstacao::Registro:
        if (const int Pk = LeIniInteiro(C.Secao, C.Campo, 0); Pk != 0) F.SetAsInteger(Pk);
        break;
      case TChaveEstacao::Texto: F.SetAsString(LeIni(C.Secao, C.Campo, "")); break;
      case TChaveEstacao::Marca: F.SetAsString(Utf8::Maiusculas(LeIni(C.Secao, C.Campo, "N")) == "S" ? "S" : "N"); break;
    }
  }
}

void Grava(TTelaGenerica& Tela) {
  const TClientDataSet& D = Tela.DataSet();
  for (const TChaveEstacao& C : ChavesEstacao) {
    const TField& F = D.FieldByName(C.Campo);
    switch (C.Tipo) {
      case TChaveEstacao::Registro:
        GravaIni(C.Secao, C.Campo, F.IsNull() || F.AsInteger() == 0 ? "" : std::to_string(F.AsInteger()));
        break;
      case TChaveEstacao::Texto: GravaIni(C.Secao, C.Campo, F.AsString()); break;
      case TChaveEstacao::Marca: GravaIni(C.Secao, C.Campo, F.AsString() == "S" ? "S" : "N"); break;
    }
  }
  Tela.Close();
}

void EscolheCertificado(TTelaGenerica& Tela) {
  TOpenDialog Dialogo(&Tela);
  Dialogo.Filter = "Arquivo do Certificado Digital (PFX)|*.PFX|Todos os Arquivos|*.*";
  if (Dialogo.Execute()) {
    TClientDataSet& D = Tela.DataSet();
    if (D.State() == TDataSetState::dsBrowse) D.Edit();
    D.FieldByName("ArqCertDigital").SetAsString(Dialogo.FileName);
  }
  if (TWinControl* C = Tela.ControleDoCampo("ArqCertDigital")) Tela.FocusControl(C);
}

void EscolhePasta(TTelaGenerica& Tela, const char* Campo) {
  TField& Pasta = Tela.DataSet().FieldByName(Campo);
  const std::string Escolhida = AbreDirectoryDialog(Utf8::Apara(Pasta.AsString()));
  if (!Escolhida.empty()) {
    if (Tela.DataSet().State() == TDataSetState::dsBrowse) Tela.DataSet().Edit();
    Pasta.SetAsString(Escolhida);
  }
  if (TWinControl* C = Tela.ControleDoCampo(Campo)) Tela.FocusControl(C);
}

}  // namespace RegrasConfigEstacao
