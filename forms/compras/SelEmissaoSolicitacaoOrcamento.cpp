/*
 * Prints or e-mails the requests for quote of one quotation, one document for each row the server
 * returns. The quotation box drives the supplier box through its iFK_Cotacao parameter, so that
 * parameter has to follow each change of quotation. Imprime opens cdsSelecionados with the choices
 * made, walks its rows inside one print module and closes it again. The opening function presets
 * the boxes when the form is shown.
 */
#include "forms/compras/SelEmissaoSolicitacaoOrcamento.h"

#include <algorithm>
#include <memory>
#include <variant>
#include <vector>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/FuncoesImpressaoFormulario.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelEmissaoSolicitacaoOrcamento, TForm, )

TSelEmissaoSolicitacaoOrcamento::TSelEmissaoSolicitacaoOrcamento(TComponent* AOwner, bool FechaAposImprimir)
    : TForm(AOwner), FFechaAposImprimir(FechaAposImprimir) {
  SetName("SelEmissaoSolicitacaoOrcamento");
  SetCaption("Emissão de Solicitação de Orçamento");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  ShCEmissao.ChildName = "DMImpressaoFormularios";
  if (TDMClient* Cliente = DMClient()) ShCEmissao.ParentConnection = &Cliente->SCGeralLoja;
  cdsSelecionados.RemoteServer = &ShCEmissao;
  cdsSelecionados.ProviderName = "dspSolicOrcamentosSelecionados";
  auto* Painel = CriaEm<TPanel>(*this, *this, "PnlSelecao");
  Painel->SetAlign(alClient);
  TDisposicao D(*Painel, 120);
  DbLCBCotacao = CaixaComDescricao(*this, D, "DbLCBCotacao", "Cotação", "CotacoesEmissao", 90, "");
  DbLCBCotacao->Kovra()->SetObrigatorio(true);
  D.Linha();
  DbLCBFornecedor =
      CaixaComDescricao(*this, D, "DbLCBFornecedor", "Fornecedor", "FornecedoresDaCotacao", 90, "Todos os Fornecedores");
  // The supplier box lists the suppliers of the quotation chosen.
  const auto AtualizaFornecedores = [this] {
    // The parameter is set before EsqueceBusca, so that the next search of the box runs for the
    // new quotation.
    DbLCBFornecedor->Params.ParamByName("iFK_Cotacao").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBCotacao));
    DbLCBFornecedor->EsqueceBusca();
  };
  // Run once by hand, so the parameter has a value before the user first leaves the quotation box.
  AtualizaFornecedores();
  EncadeiaEvento(DbLCBCotacao->Edit()->OnExit, AtualizaFornecedores);
  const TConfiguracaoFormulario C = CriaConfiguracaoFormulario(*this, D, "Configuração", {.Finalidade = 2, .TipoDocumento = 1});
  DbLCBConfiguracao = C.Caixa;
  CBFormularioGrafico = C.Grafico;
  CBEmiteSequencia = new TKvCheckBox(this);
  CBEmiteSequencia->SetName("CBEmiteSequencia");
  CBEmiteSequencia->SetCaption("Emite Sequencia de Formulários");
  CBEmiteSequencia->SetChecked(true);
  D.Linha().Campo("", *CBEmiteSequencia, 260);
  BtnImprime = Botao(*this, "BtnImprime", "&Imprime", [this](TComponent*) { Imprime(false); });
  BtnEMail = Botao(*this, "BtnEMail", "&e-mail", [this](TComponent*) { Imprime(true); });
  BtnSair = Botao(*this, "BtnSair", "C&ancela", [this](TComponent*) { SetModalResult(mrCancel); });
  D.Linha().Campo("", *BtnImprime, 90);
  D.Campo("", *BtnEMail, 90);
  D.Campo("", *BtnSair, 90);
  SetClientHeight(D.Altura());
  int Direita = 0;
  // Widens the form to its rightmost control plus 8: a control ending at 620 gives 628, while one
  // ending at 500 leaves the 560 set above.
  for (const TControl* Filho : Painel->Controls()) Direita = std::max(Direita, Filho->Left() + Filho->Width());
  SetClientWidth(std::max(ClientWidth(), Direita + 8));
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    SetModalResult(mrCancel);
  };
  SetActiveControl(DbLCBCotacao);
  FinalizaCarga();
}

// Reads NOME from the current row, so cdsSelecionados must be open and positioned on a supplier.
std::string TSelEmissaoSolicitacaoOrcamento::Titulo() {
  return LimpaNomeArquivo("Cotação " + Utf8::Apara(DbLCBCotacao->LeText()) + " - " +
                          cdsSelecionados.FieldByName("NOME").AsString());
}

void TSelEmissaoSolicitacaoOrcamento::Imprime(bool PorEmail) {
  if (!ValidaCamposObrigatorios(*this)) return;
  const int Cotacao = ChaveDaCaixa(*DbLCBCotacao);
  if (Cotacao == 0) return;
  TKvClientDataSet& S = cdsSelecionados;
  S.Close();
  if (S.Params.Count() == 0) S.FetchParams();
  S.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  S.Params.ParamByName("iFK_Cotacao").Value = TValor::Inteiro32(Cotacao);
  // A key of 0 asks for all the suppliers of the quotation.
  S.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBFornecedor));
  S.Abre();
  if (!S.IsEmpty()) {
    const int Configuracao = ChaveEscolhida(*DbLCBConfiguracao);
    // Without a configuration there is no row to read the number of copies from, and 0 is passed
    // on.
    const int Copias = Configuracao ? DbLCBConfiguracao->Dados().FieldByName("NUMERODEVIAS").AsInteger() : 0;
    // One module serves the whole loop and must be released on both ways out, normal and by
    // exception.
    CriaModuloImpressao(this);
    try {
      for (S.First(); !S.Eof(); S.Next()) {
        const int Fornecedor = S.FieldByName("FK_ENTIDADES").AsInteger();
        // The supplier's addresses asked as the document is sent.
        const auto Email = [this, Fornecedor](std::string& Para, std::string&, std::string&) {
          // The routine answers through the same vector: slot 0 carries the supplier in, slot 2
          // brings the addresses back. Slot 2 must still hold a string afterwards, or std::get
          // throws.
          std::vector<TValorRotina> Valores{Fornecedor, 0, std::string()};
          AbreRotinaNomeadaValores("AbreSelEmailEntidade", this, Valores);
          Para = std::get<std::string>(Valores[2]);
        };
        // The last argument is false for row 1 and true from row 2 on, which sets the first
        // document apart from those that follow it in the same run.
        ImprimeFormularioDocumento(this, Titulo(), S.FieldByName("PK").AsInteger(), Configuracao,
                                   static_cast<std::uint16_t>(Copias), CBEmiteSequencia->Checked(), false, true, Email,
                                   PorEmail, S.RecNo() > 1);
      }
    } catch (...) {
      // Releases and closes as the normal path does, then passes the exception on, so a failed
      // document ends the loop.
      LiberaModuloImpressao();
      S.Close();
      throw;
    }
    LiberaModuloImpressao();
  }
  S.Close();
  if (FFechaAposImprimir) SetModalResult(mrOk);
}

void AbreSelEmissaoSolicitacaoOrcamento(TComponent* Dono, int PkCotacao, int PkFornecedor, bool FechaAposImprimir) {
  auto Form = std::make_unique<TSelEmissaoSolicitacaoOrcamento>(Dono, FechaAposImprimir);
  // The raw pointer in the handler stays valid because Form lives until ExibeModal has returned.
  Form->OnShow = [F = Form.get(), PkCotacao, PkFornecedor](TComponent*) {
    if (PkCotacao != 0) F->DbLCBCotacao->AtribuiValorChave(TValor::Inteiro32(PkCotacao));
    // Set here too, since the exit handler only runs when the user leaves the quotation box. It
    // comes before the supplier key, which belongs to this quotation's list.
    F->DbLCBFornecedor->Params.ParamByName("iFK_Cotacao").Value = TValor::Inteiro32(PkCotacao);
    F->DbLCBFornecedor->EsqueceBusca();
    if (PkFornecedor != 0) F->DbLCBFornecedor->AtribuiValorChave(TValor::Inteiro32(PkFornecedor));
    if (PkCotacao != 0) F->FocusControl(F->DbLCBConfiguracao);
  };
  ExibeModal(*Form);
}
