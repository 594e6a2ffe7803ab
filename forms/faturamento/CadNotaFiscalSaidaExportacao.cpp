// The outgoing invoice item's pages "Exportação" (the item exported: its
// drawback, export registration, the exported NF-e's key and quantity) and
// "Combustível" (the fuel details of a product of that kind).
#include <memory>
#include <string>
#include <tuple>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/faturamento/DocumentosReferenciados.h"

namespace {

namespace RDR = RegrasDocumentosReferenciados;

// The item's export and fuel rows and the pages' edits.
struct TDetalhesItem {
  // The sources point at the form's own datasets, which therefore have to outlive this object.
  TDetalhesItem(TKvClientDataSet& Exportacao, TKvClientDataSet& Combustivel)
      : FonteExportacao(&Exportacao), FonteCombustivel(&Combustivel) {}
  TDataSource FonteExportacao;
  TDataSource FonteCombustivel;
};

// An empty picture is not applied, which leaves the edit as it was created.
TKvDbEditChar* TextoDetalhe(TComponent& Dono, const char* Nome, TDataSource& Fonte, const char* Campo,
                            const char* Picture = "") {
  auto* E = Cria<TKvDbEditChar>(Dono, Nome);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  if (*Picture) E->AtribuiPicture(Picture);
  return E;
}
TKvDbEditNum* NumeroDetalhe(TComponent& Dono, const char* Nome, TDataSource& Fonte, const char* Campo,
                            const char* Picture) {
  auto* E = Cria<TKvDbEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  return E;
}

}  // namespace

// Builds the two item pages in code and adds them to "PCItens"; on a form without that page
// control it does nothing. The pages start hidden, and the events wired at the end decide when
// they show.
void TCadNotaFiscalSaida::LigaDetalhesItem() {
  auto* Paginas = dynamic_cast<TPageControl*>(FindComponent("PCItens"));
  if (!Paginas) return;
  // Held by shared pointer because the edits keep the addresses of the two sources, which must
  // last longer than this call.
  auto Detalhes = std::make_shared<TDetalhesItem>(cdsItensNotaExportacao, cdsDetalhamentoCombustivel);
  const auto Folha = [this, Paginas](const char* Nome, const char* Caption) {
    auto* F = Cria<TTabSheet>(*this, Nome);
    F->SetPageControl(Paginas);
    F->SetCaption(Caption);
    // Hidden until Mostra has looked at the invoice and the product.
    F->SetTabVisible(false);
    return F;
  };

  TTabSheet* Exportacao = Folha("TSItensExportacao", "Exportação");
  TDisposicao X(*Exportacao, 120);
  // A reference into the shared object and not a copy, so every edit of the page is tied to the
  // same source.
  TDataSource& FX = Detalhes->FonteExportacao;
  X.Campo("Nro. Drawback", *TextoDetalhe(*this, "DBECNumeroDrawback", FX, "NUMERODRAWBACK"), 150);
  X.Campo("Registro Exportação", *TextoDetalhe(*this, "DBECRegistroExportacao", FX, "REGISTROEXPORTACAO", "999999999999"),
          110);
  X.Linha().Campo("Chave NF-e Exportada",
                  *TextoDetalhe(*this, "DBECChaveNFeExportada", FX, "CHAVENFE",
                                "9999.9999.9999.9999.9999.9999.9999.9999.9999.9999.9999"),
                  380);
  X.Linha().Campo("Qtde Exportada",
                  *NumeroDetalhe(*this, "DBENQuantidadeExportada", FX, "QUANTIDADEEXPORTADA", "999.999.999,999999"), 120);
  // A new export row takes the key of the item that is current at that moment, so the item needs
  // its PK before the row is inserted.
  cdsItensNotaExportacao.AfterInsert = [this](TClientDataSet& Linha) {
    Linha.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(cdsItensNotaFiscalSaida.FieldByName("PK").AsInteger());
  };
  // The exported key: required under a registration, else empty or of 44 digits.
  if (auto* Chave = dynamic_cast<TKvDbEditChar*>(FindComponent("DBECChaveNFeExportada")))
    Chave->SetOnValida([this, Chave](TComponent*, bool& Valido) {
      // Looked up at each check, so the rule follows the registration as it stands on the screen
      // then.
      auto* Registro = dynamic_cast<TKvDbEditChar*>(FindComponent("DBECRegistroExportacao"));
      // The picture puts dots between the groups, so emptiness is judged on the digits and not on
      // the displayed text.
      const std::string Digitos = RDR::DigitosChave(Chave->Text());
      // A registration counts once something is left after its digits are taken and trimmed; a
      // missing control counts as no registration.
      const bool ComRegistro = Registro && !Utf8::Apara(RDR::DigitosChave(Registro->Text())).empty();
      // With a registration typed and no key, the required-field message appears; with neither,
      // the test falls to ChaveAceita. A key that is present goes to ChaveAceita in both cases.
      // Valido is only ever lowered here, so a refusal made earlier stands.
      if (ComRegistro && Digitos.empty()) {
        Mensagem("Campo de preenchimento obrigatório.", 1);
        Valido = false;
      } else if (!RDR::ChaveAceita(Chave->Text())) {
        Mensagem(RDR::MensagemErroChave, 1);
        Valido = false;
      }
    });

  TTabSheet* Combustivel = Folha("TSDetCombustivel", "Combustível");
  TDisposicao C(*Combustivel, 120);
  // Second source of the shared object, for the fuel row of the current item.
  TDataSource& FC = Detalhes->FonteCombustivel;
  C.Campo("Código ANP", *NumeroDetalhe(*this, "DBENCodigoANP", FC, "CODIGOANP", "999999999"), 90);
  C.Campo("Descrição ANP", *TextoDetalhe(*this, "DBECDescricaoANP", FC, "DESCRICAOANP"), 220);
  C.Linha().Campo("% GLP", *NumeroDetalhe(*this, "DBENPercGLP", FC, "PERCGLP", "999,9999"), 70);
  C.Campo("% GNN", *NumeroDetalhe(*this, "DBENPercGNN", FC, "PERCGNN", "999,9999"), 70);
  C.Campo("% GNI", *NumeroDetalhe(*this, "DBENPercGNI", FC, "PERCGNI", "999,9999"), 70);
  C.Linha().Campo("Difer. Álcool", *TextoDetalhe(*this, "DBECCodigoDiferimentoAlcool", FC, "CODIGODIFERIMENTOALCOOL"),
                  160);
  // The state of consumption is picked from a lookup, unlike the free edits around it.
  C.Campo("UF Consumo", *CriaLookup(this, "DBLCBUFConsumo", "SiglasEstados", FC, "UFCONSUMO"), 50);
  C.Linha().Campo("Base CIDE", *NumeroDetalhe(*this, "DBENBaseCIDE", FC, "BASECIDE", "999.999.999,99"), 90);
  C.Campo("Alíquota CIDE", *NumeroDetalhe(*this, "DBENAliquotaCIDE", FC, "ALIQUOTACIDE", "999.999,9999"), 80);
  C.Campo("Valor CIDE", *NumeroDetalhe(*this, "DBENValorCIDE", FC, "VALORCIDE", "999.999.999,99"), 90);
  C.Linha().Campo("Qtde Temp. Amb.",
                  *NumeroDetalhe(*this, "DBENQtdeTempAmbiente", FC, "QTDEFATURADATEMPAMBIENTE", "999.999.999,9999"), 100);
  C.Campo("Valor Partida", *NumeroDetalhe(*this, "DBENValorPartida", FC, "VALORPARTIDA", "999.999.999,99"), 90);
  // Same link as for the export row: the current item's PK has to be set already.
  cdsDetalhamentoCombustivel.AfterInsert = [this](TClientDataSet& Linha) {
    Linha.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(cdsItensNotaFiscalSaida.FieldByName("PK").AsInteger());
  };

  // Made after the form's loading: loaded now, so that they take their keys (Tab checks the value).
  for (TTabSheet* F : {Exportacao, Combustivel})
    for (TControl* C : F->Controls()) C->FinalizaCarga();
  // Exported items for the invoice's export tab; fuel for a product of that kind.
  const auto Mostra = [this, Exportacao, Combustivel] {
    // The export page follows the invoice's own export tab, and is hidden when that tab does not
    // exist.
    auto* DaNota = dynamic_cast<TTabSheet*>(FindComponent("TSExportacao"));
    Exportacao->SetTabVisible(DaNota && DaNota->TabVisible());
    auto* Produto = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCodProduto"));
    // The product's kind is read from the combo's own dataset, as the item row is not asked for
    // it; null when the combo is missing.
    TKvClientDataSet* Dados = Produto ? &Produto->Dados() : nullptr;
    // The item must exist and have a product: a key of 0 counts as none.
    const bool ComProduto = cdsItensNotaFiscalSaida.Active() && !cdsItensNotaFiscalSaida.IsEmpty() &&
                            cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0;
    // The order of the tests matters: the pointer, the open state and the row are checked before
    // the field is read.
    const bool Fuel = ComProduto && Dados && Dados->Active() && !Dados->IsEmpty() &&
                      Dados->FieldByName("FK_TIPODETALHAMENTOPRODUTO").AsInteger() == 2;
    Combustivel->SetTabVisible(Fuel);
    auto* BarraItens = dynamic_cast<TKvToolBarDetalhe*>(FindComponent("TBarDItensNotaFiscal"));
    // Any mode other than 0 counts as editing; without the toolbar the pages are treated as not in
    // edit.
    const bool Editando = BarraItens && BarraItens->Modo() != 0;
    for (TTabSheet* F : {Exportacao, Combustivel}) {
      // A hidden page has its controls disabled in every mode, while a visible one is enabled only
      // during editing. A visible page outside editing is left as it is.
      if (!F->TabVisible()) DesabilitaControlesFilhos(F);
      else if (Editando) HabilitaControlesFilhos(F);
    }
  };
  // Mostra is not run here, only hooked to the customer, the product and the items' edit mode,
  // since each of the three can change its answer.
  if (auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCliente")))
    EncadeiaEvento(Cliente->OnAfterDisplayEdits, Mostra);
  if (auto* Produto = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCodProduto")))
    EncadeiaEvento(Produto->OnAfterDisplayEdits, Mostra);
  if (auto* BarraItens = dynamic_cast<TKvToolBarDetalhe*>(FindComponent("TBarDItensNotaFiscal")))
    EncadeiaEvento(BarraItens->OnAfterModoEdicao, Mostra);
  // Keeps the data sources alive after this method returns; the edits still point at them.
  FDetalhesItem = Detalhes;
}
