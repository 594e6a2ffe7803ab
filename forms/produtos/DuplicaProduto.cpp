#include "forms/produtos/DuplicaProduto.h"

#include <exception>
#include <memory>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/produtos/NiveisProdutos.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/Valor.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TDuplicaProduto, TForm, )

namespace {

void AtribuiEmpresa(TParams& Params) {
  Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Params.ParamByName("FK_GrupoEmpresas").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
}

}  // namespace

TDuplicaProduto::TDuplicaProduto(TComponent* AOwner, const std::string& Mascara, bool TamanhoVariavel)
    : TForm(AOwner), FMascara(Mascara), FTamanhoVariavel(TamanhoVariavel) {
  SetName("DuplicaProduto");
  SetCaption("Duplica Produto");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);

  ShCProdutos.ChildName = "DMCadProdutos";
  if (TDMClient* Cliente = DMClient()) ShCProdutos.ParentConnection = &Cliente->SCGeralLoja;
  const auto Liga = [this](TKvClientDataSet& D, const char* Provedor) {
    D.RemoteServer = &ShCProdutos;
    D.ProviderName = Provedor;
  };
  Liga(cdsDuplicaProduto, "dspDuplicaProduto");
  Liga(cdsProximoCodigoProduto, "dspProximoCodigoProduto");
  Liga(cdsPaiProdutoCodigo, "dspPaiCodigoProduto");
  cdsProximoCodigoProduto.BeforeOpen = [](TClientDataSet& D) { AtribuiEmpresa(D.Params); };
  cdsPaiProdutoCodigo.BeforeOpen = [this](TClientDataSet& D) {
    AtribuiEmpresa(D.Params);
    D.Params.ParamByName("CodigoProduto").Value = TValor::Texto(Codigo());
  };

  TDisposicao Disposicao(*this, 150, 16);
  ECNovoCodigo = Cria<TKvEditChar>(*this, "ECNovoCodigo");
  ECNovoCodigo->SetCharCase(ecUpperCase);
  ECNovoCodigo->AtribuiPicture(Mascara);
  ECNovoCodigo->SetHint("Código do Produto - Ctrl + Seta para baixa lista familias");
  ECNovoCodigo->Kovra()->SetObrigatorio(true);
  Disposicao.Linha().Campo("Código Novo Produto", *ECNovoCodigo, 180);
  ECNovoCodigo->OnExit = [this](TComponent*) {
    if (!ConfereCodigo()) MantemFoco();
  };
  ECNovoCodigo->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Key != Teclas::VK_DOWN || !(Shift & (ssCtrl | ssAlt))) return;
    Key = 0;
    ListaNiveis();
  };
  BtnListaNiveis = Cria<TSpeedButton>(*this, "BtnListaNiveis");
  BtnListaNiveis->SetHeight(ECNovoCodigo->Height());
  TDisposicao(*this, 0, 8, 2).AoLadoDe(*ECNovoCodigo).Campo("", *BtnListaNiveis, 23);
  BtnListaNiveis->SetHint("Lista Familias");
  BtnListaNiveis->OnClick = [this](TComponent*) { ListaNiveis(); };

  DBLCBProduto = Cria<TKvDbLookupComboBox>(*this, "DBLCBProduto");
  Disposicao.Linha().Campo("Produto", *DBLCBProduto, 180);
  ConfiguraLookup(*DBLCBProduto, ProcuraLookup("ProdutosDuplicacao"));
  DBLCBProduto->OnClickBtnAdicional = nullptr;
  DBLCBProduto->AtribuiBotaoAdicional(true);
  DBLCBProduto->Kovra()->SetObrigatorio(true);
  DBLCBProduto->OnAfterDisplayEdits = [this](TComponent*) { MostraProduto(); };
  DBLCBProduto->OnEnter = [this](TComponent*) { FProdutoNaEntrada = ChaveDaCaixa(*DBLCBProduto); };
  DBLCBProduto->OnExit = [this](TComponent*) {
    if (ChaveDaCaixa(*DBLCBProduto) != FProdutoNaEntrada) ECNovaDescricao->SetText(ECProduto->Text());
  };
  ECProduto = Cria<TKvEditChar>(*this, "ECProduto");
  ECProduto->SetReadOnly(true);
  ECProduto->SetTabStop(false);
  Disposicao.Campo("", *ECProduto, 340);

  ECNovaDescricao = Cria<TKvEditChar>(*this, "ECNovaDescricao");
  ECNovaDescricao->SetMaxLength(240);
  ECNovaDescricao->Kovra()->SetObrigatorio(true);
  Disposicao.Linha().Campo("Nova Descrição", *ECNovaDescricao, 520);

  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { Confirma(); });
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(DBLCBProduto);
  FinalizaCarga();
}

std::string TDuplicaProduto::Codigo() const { return Utf8::Apara(ECNovoCodigo->Text()); }

void TDuplicaProduto::DefineProduto(int Pk) {
  DBLCBProduto->AtribuiValorChave(TValor::Inteiro32(Pk));
  SetActiveControl(ECNovoCodigo);
}

void TDuplicaProduto::MostraProduto() {
  const bool Mostrado = ChaveDaCaixa(*DBLCBProduto) != 0;
  ECProduto->SetText(Mostrado ? DBLCBProduto->Dados().FieldByName("DESCRICAO").AsString() : std::string());
  if (Mostrado && Utf8::Apara(ECNovaDescricao->Text()).empty()) ECNovaDescricao->SetText(ECProduto->Text());
}

void TDuplicaProduto::ListaNiveis() {
  const std::string Nivel = AbreNiveisProdutos(this, ECNovoCodigo->Text());
  ECNovoCodigo->SetText(Nivel);
  const size_t Branco = ECNovoCodigo->Text().find(' ');
  if (Branco == std::string::npos) ECNovoCodigo->SelectAll();
  else ECNovoCodigo->SetSelStart(static_cast<int>(Branco));
  if (ECNovoCodigo->CanFocus()) FocusControl(ECNovoCodigo);
}

// A level (ending with "."), a shorter code of a fixed one-level mask or a
// code whose last level still holds blanks takes the next free code of its level.
void TDuplicaProduto::CompletaCodigo() {
  const std::string Digitado = Codigo();
  if (!ECNovoCodigo->Enabled() || Utf8::Tamanho(Digitado) >= Utf8::Tamanho(FMascara)) return;
  if (Digitado.empty() || Digitado.back() != '.') {
    if (FTamanhoVariavel) return;
    const size_t Ponto = Digitado.rfind('.'), Branco = Digitado.rfind(' ');
    if (Ponto != std::string::npos && (Branco == std::string::npos || Ponto >= Branco)) return;
  }
  TKvClientDataSet& Proximo = cdsProximoCodigoProduto;
  Proximo.Close();
  Proximo.Params.ParamByName("cCodigoNivelProduto").Value = TValor::Texto(Digitado);
  Proximo.Abre();
  if (!Proximo.IsEmpty() && !Proximo.FieldByName("CRESULT").IsNull())
    ECNovoCodigo->SetText(Proximo.FieldByName("CRESULT").AsString());
  Proximo.Close();
}

bool TDuplicaProduto::CodigoExiste(const std::string& Texto) {
  auto Q = ConsultaTela("Produtos.ProdutoPorCodigo");
  Q->Params.ParamByName("CODIGO").Value = TValor::Texto(Texto);
  Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Q->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  Q->Abre();
  return !Q->IsEmpty();
}

bool TDuplicaProduto::ConfereCodigo() {
  for (TKvClientDataSet* D : {&cdsProximoCodigoProduto, &cdsPaiProdutoCodigo})
    if (D->Params.Count() == 0) D->FetchParams();
  if (!ValidaCodigoProduto(ECNovoCodigo->Text(), FTamanhoVariavel)) return false;
  CompletaCodigo();
  const std::string Texto = Codigo();
  if (!Texto.empty() && CodigoExiste(Texto)) {
    Mensagem("Código já existe", 1);
    return false;
  }
  if (FMascara.find('.') != std::string::npos && !Texto.empty() &&
      !ValidaNivelAnteriorProduto(cdsPaiProdutoCodigo, Texto))
    return false;
  return true;
}

void TDuplicaProduto::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  bool Duplicou = false;
  ExecutaAguardandoMetodo(this, "Duplicando Produto.", [this, &Duplicou] {
    TKvClientDataSet& D = cdsDuplicaProduto;
    D.Close();
    D.FetchParams();
    D.Params.ParamByName("iPkProduto").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCBProduto));
    D.Params.ParamByName("sNovoCodigo").Value = TValor::Texto(Codigo());
    D.Params.ParamByName("sNovaDescricao").Value = TValor::Texto(Utf8::Apara(ECNovaDescricao->Text()));
    // The copy runs in the module's transaction, committed only when it succeeds.
    D.IniciaTransacao();
    try {
      D.Abre();
      D.ConfirmaTransacao();
    } catch (const std::exception& E) {
      D.DesfazTransacao();
      D.Close();
      Mensagem(E.what(), 1);
      return;
    }
    Duplicou = true;
  });
  if (!Duplicou) return;
  FNovoProduto = cdsDuplicaProduto.FieldByName("iNewPkProduto").AsInteger();
  SetModalResult(mrOk);
}

int AbreDuplicaProduto(TComponent* Dono, int Produto, const std::string& Mascara, bool TamanhoVariavel) {
  std::unique_ptr<TDuplicaProduto> Form(new TDuplicaProduto(Dono, Mascara, TamanhoVariavel));
  if (Produto != 0) Form->DefineProduto(Produto);
  ExibeModal(*Form);
  return Form->NovoProduto();
}
