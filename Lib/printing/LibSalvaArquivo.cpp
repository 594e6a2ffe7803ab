/*
 * Asks for a file name and settles the full path to write. The constructor splits the filter into
 * two parallel lists, the descriptions in CBTipo and the extensions in FExtensoes, so one index
 * must address the same kind in both. Arquivo() uses that index to complete the typed name, and
 * SalvaArquivoSobrepondo shows the same dialog again until the name is usable or the user gives
 * up.
 */
#include "Lib/printing/LibSalvaArquivo.h"

#include <filesystem>

#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/Janelas.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TLibSalvaArquivo, TForm, )

TLibSalvaArquivo::TLibSalvaArquivo(TComponent* AOwner, const std::string& Titulo, const std::string& Filtro,
                                   int IndiceFiltro, const std::string& ExtensaoPadrao,
                                   const std::string& NomeSugerido)
    : TForm(AOwner), FExtensaoPadrao(ExtensaoPadrao) {
  SetName("LibSalvaArquivo");
  SetCaption(Titulo);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(420);
  SetClientHeight(110);
  LbNome = CriaRotulo(this, this, "LbNome", "&Nome:", 12, 16);
  EDNome = CriaControle<TEdit>(this, this, "EDNome", "", 70, 12, 338, 21);
  EDNome->SetText(NomeSugerido);
  LbNome->SetFocusControl(EDNome);
  LbTipo = CriaRotulo(this, this, "LbTipo", "&Tipo:", 12, 46);
  CBTipo = CriaControle<TComboBox>(this, this, "CBTipo", "", 70, 42, 338, 21);
  LbTipo->SetFocusControl(CBTipo);
  // "Descrição|*.ext;*.ext2|...": the kind's first pattern gives its extension.
  size_t Inicio = 0;
  // Each turn takes one description and its patterns; a last description with no "|" after it is
  // dropped.
  while (Inicio < Filtro.size()) {
    const size_t Barra = Filtro.find('|', Inicio);
    if (Barra == std::string::npos) break;
    size_t Fim = Filtro.find('|', Barra + 1);
    if (Fim == std::string::npos) Fim = Filtro.size();
    const std::string Padrao = Filtro.substr(Barra + 1, Fim - Barra - 1);
    const size_t Ponto = Padrao.find('.');
    CBTipo->Items().push_back(Filtro.substr(Inicio, Barra - Inicio));
    // "*.jpg;*.jpeg" gives "jpg" and "*.*" gives "*". Without a ";" the count becomes huge and
    // substr stops at the end of the text.
    FExtensoes.push_back(Ponto == std::string::npos ? "*" : Padrao.substr(Ponto + 1, Padrao.find(';') - Ponto - 1));
    Inicio = Fim + 1;
  }
  // IndiceFiltro counts from 1, so 2 picks item 1, and a number past the last kind picks the
  // first. The cast keeps the comparison signed; 0 passes -1 on, which Arquivo() takes as no kind.
  CBTipo->SetItemIndex(IndiceFiltro - 1 < static_cast<int>(FExtensoes.size()) ? IndiceFiltro - 1 : 0);
  BtnSalvar = CriaControle<TButton>(this, this, "BtnSalvar", "&Salvar", 240, 76, 80, 25);
  BtnSalvar->SetDefault(true);
  BtnSalvar->SetModalResult(mrOk);
  BtnCancelar = CriaControle<TButton>(this, this, "BtnCancelar", "&Cancelar", 328, 76, 80, 25);
  BtnCancelar->SetCancel(true);
  BtnCancelar->SetModalResult(mrCancel);
  SetActiveControl(EDNome);
  FinalizaCarga();
}

std::string TLibSalvaArquivo::Arquivo() const {
  std::filesystem::path Nome(EDNome->Text());
  if (Nome.empty()) return {};
  if (!Nome.has_extension()) {
    const int I = CBTipo->ItemIndex();
    std::string Extensao = I >= 0 && I < static_cast<int>(FExtensoes.size()) ? FExtensoes[I] : "*";
    // A kind that accepts any extension falls back to the default one; if that is empty too, the
    // name stays without extension.
    if (Extensao == "*") Extensao = FExtensaoPadrao;
    if (!Extensao.empty()) Nome += "." + Extensao;
  }
  return std::filesystem::absolute(Nome).string();
}

bool SalvaArquivoSobrepondo(TLibSalvaArquivo& Dialogo, std::string& Arquivo) {
  for (;;) {
    // The dialog still holds the result that closed it last time, so it is cleared before each
    // showing.
    Dialogo.SetModalResult(mrNone);
    if (ExibeModal(Dialogo) != mrOk) return false;
    Arquivo = Dialogo.Arquivo();
    if (Arquivo.empty()) continue;
    if (!std::filesystem::exists(Arquivo)) return true;
    if (Mensagem("Sobrepõe arquivo já existe com este nome ?", 3, bmNao) != mrYes) continue;
    // The old file goes before the caller writes anything, so true means the name is free. If it
    // can't be deleted, the user is told and asked for another name.
    if (ApagaArquivo(Arquivo, true)) return true;
    Mensagem("Arquivo não pode ser sobreposto", 1);
  }
}
