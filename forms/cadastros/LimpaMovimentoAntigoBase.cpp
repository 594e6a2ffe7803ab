/*
 * Deletes a company's old movements through a fixed series of server calls, once the date is
 * filled, the password verified and the question answered with yes. One connection and one dataset
 * serve both the password check and the purge, with the dataset pointed at a different provider
 * for each step. The connection is closed when a confirmed or declined run ends. Each step has a
 * label that shows its state.
 */
#include "forms/cadastros/LimpaMovimentoAntigoBase.h"

#include <cstdio>
#include <memory>
#include <tuple>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/forms/LibSenhaFixa.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TLimpaMovimentoAntigoBase, TForm, )

namespace {

struct TEtapa {
  const char* Caption;
  const char* Provedor;
};

// The index is shared with LbEtapas, so the order here is both the running order and the order on
// screen. The size is fixed by QuantidadeEtapas: with fewer entries the rest would hold null
// pointers, so both must change together.
constexpr TEtapa Etapas[TLimpaMovimentoAntigoBase::QuantidadeEtapas] = {
    {"Movimento Financeiro", "dspLimpaFinanceiro"},  {"Movimento de Estoque", "dspLimpaMovtoEstoque"},
    {"Nota Fiscal de Saída", "dspLimpaNotaSaida"},    {"Nota Fiscal de Entrada", "dspLimpaNotaEntrada"},
    {"Pedidos de Venda", "dspLimpaPedidoVenda"},      {"Pedidos de Compra", "dspLimpaPedidoCompra"},
    {"Orçamentos", "dspLimpaOrcamentos"},             {"Cotações", "dspLimpaCotacao"},
    {"Requisições", "dspLimpaRequisicao"},
};

// Only creates and names the label; TDisposicao places it later.
TLabel* Rotulo(TForm& Form, const std::string& Nome, const std::string& Caption) {
  auto* R = new TLabel(&Form);
  R->SetName(Nome);
  R->SetCaption(Caption);
  return R;
}

void Mostra(TLabel& Rotulo, const std::string& Caption, TColor Cor) {
  Rotulo.SetCaption(Caption);
  Rotulo.Font()->SetColor(Cor);
}

}  // namespace

TLimpaMovimentoAntigoBase::TLimpaMovimentoAntigoBase(TComponent* AOwner) : TForm(AOwner) {
  SetName("LimpaMovimentoAntigoBase");
  SetCaption("Limpa Movimento Antigo");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(520);

  // The dataset reaches the server through this child connection, not through SCGeralLoja
  // directly. That allows Confirma to close it alone and leave the parent connection open.
  ShCLimpaMovimentoBase.ParentConnection = &DMClient()->SCGeralLoja;
  ShCLimpaMovimentoBase.ChildName = "DMLimpaMovimentoBase";
  cdsLimpaMovimento.RemoteServer = &ShCLimpaMovimentoBase;

  LbAtencao = Rotulo(*this, "LbAtencao",
                     "ATENÇÃO !!!  Ao executar esta rotina as informações de sua base de dados serão eliminadas. "
                     "É importante que  seja  feito  uma  cópia  de  segurança  antes  da execução desta rotina.");
  LbAtencao->Font()->SetColor(clRed);
  LbRecomendacao = Rotulo(*this, "LbRecomendacao",
                          "Recomendamos também que esta operação seja realizada com outras estações inativas, para "
                          "evitar lentidão nos demais processos e colisão de alterações.");
  EDDataLimite = new TKvEditDate(this);
  EDDataLimite->SetName("EDDataLimite");
  // Confirma relies on this mark, since ValidaCamposObrigatorios runs before the date is used.
  EDDataLimite->Kovra()->SetObrigatorio(true);
  CkLimpaControles = new TCheckBox(this);
  CkLimpaControles->SetName("CkLimpaControles");
  CkLimpaControles->SetCaption("Limpar Controle de Cheques e Cartão");
  CkLimpaControles->SetChecked(true);
  for (size_t I = 0; I < QuantidadeEtapas; ++I)
    LbEtapas[I] = Rotulo(*this, "LbEtapa" + std::to_string(I + 1), Etapas[I].Caption);


  TDisposicao Disposicao(*this, 164, 16);
  Disposicao.Campo("", *LbAtencao);
  Disposicao.Linha().Campo("", *LbRecomendacao);
  LbDataLimite = Disposicao.Linha().Campo("Eliminar informações até", *EDDataLimite, 90);
  LbDataLimite->SetName("LbDataLimite");
  Disposicao.Linha().Campo("", *CkLimpaControles, 260);
  for (TLabel* Etapa : LbEtapas) Disposicao.Linha().Campo("", *Etapa);
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { Confirma(); });
  // Taken after the last row and the buttons are added, because the height comes from the finished
  // layout.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(EDDataLimite);
}

// The request goes to whichever provider is named, so one must be set first; the first step's
// provider serves. It travels over the connection that later runs the purge.
bool TLimpaMovimentoAntigoBase::ConfereSenha(const std::string& Senha) {
  cdsLimpaMovimento.ProviderName = Etapas[0].Provedor;
  return cdsLimpaMovimento.DataRequest(TValor::Texto(Senha)).ComoBooleano();
}

// The order matters: required fields, password, question, then the purge. A password dialog that
// answers false ends quietly, while an error during the check is shown and ends the run as well.
void TLimpaMovimentoAntigoBase::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  try {
    if (!PedeSenhaFixa(this, [this](const std::string& Senha) { return ConfereSenha(Senha); })) return;
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    return;
  }
  const TKvAmbiente& A = KvAmbiente();
  char Codigo[16];
  // Pads to four digits, so 7 becomes 0007; a longer code keeps all its digits. Sixteen characters
  // hold any 32-bit number with its sign.
  std::snprintf(Codigo, sizeof Codigo, "%04d", A.CodigoEmpresa);
  const std::string Pergunta = "Deseja realmente limpar o movimento da Base de Dados ?\r\n\r\nEmpresa: " +
                               std::string(Codigo) + " - " + A.NomeEmpresa + "\r\nAté........: " +
                               FormatDateTime("dd/mm/yyyy", EDDataLimite->LeValorData());
  // The verified password serves this run only: the module goes with it.
  struct TFimDaExecucao {
    TKvSharedConnection& Conexao;
    ~TFimDaExecucao() { Conexao.Close(); }
  } Fim{ShCLimpaMovimentoBase};
  // Fim already exists here, so declining also closes the connection.
  if (Mensagem(Pergunta, 3, bmNao) != mrYes) return;
  // Clears the captions and colours left by an earlier run, such as a red "Falhou".
  for (size_t I = 0; I < QuantidadeEtapas; ++I) Mostra(*LbEtapas[I], Etapas[I].Caption, clBlack);
  const int Cursor = this->Cursor();
  SetCursor(crHourGlass);
  Executa();
  // Reached after a failed step too, because Executa catches the step's exception and returns.
  SetCursor(Cursor);
}

// Each step is its own server call. When one fails, the later ones are not started and the earlier
// ones are not undone here; confirming again begins at the first step. Labels turn blue while
// running, green when done and red on failure.
void TLimpaMovimentoAntigoBase::Executa() {
  for (size_t I = 0; I < QuantidadeEtapas; ++I) {
    const TEtapa& E = Etapas[I];
    Mostra(*LbEtapas[I], std::string("Limpando ") + E.Caption, clBlue);
    try {
      // The provider must be named before FetchParams, because the parameters fetched are those of
      // that provider and differ between steps.
      cdsLimpaMovimento.ProviderName = E.Provedor;
      cdsLimpaMovimento.FetchParams();
      cdsLimpaMovimento.Params.ParamByName("DATALIMITE").Value = TValor::Data(EDDataLimite->LeValorData());
      cdsLimpaMovimento.Params.ParamByName("IFK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
      // Looked up with FindParam because a step may lack this parameter. The date and company are
      // requested by ParamByName, as every step needs them.
      if (TParam* Controles = cdsLimpaMovimento.Params.FindParam("CLIMPACONTROLES"))
        Controles->Value = TValor::Texto(CkLimpaControles->Checked() ? "S" : "N");
      cdsLimpaMovimento.Execute();
    } catch (const std::exception& Erro) {
      Mostra(*LbEtapas[I], std::string("Falhou ") + E.Caption, clRed);
      Mensagem(Erro.what(), 1);
      return;
    }
    Mostra(*LbEtapas[I], std::string("Concluído ") + E.Caption, clGreen);
  }
}

void AbreLimpaMovimentoAntigoBase(TComponent* Dono) {
  // Built before the access check, which uses the form's name as its key. The unique_ptr frees the
  // form both when access is denied and after it closes.
  std::unique_ptr<TLimpaMovimentoAntigoBase> Form(new TLimpaMovimentoAntigoBase(Dono));
  if (!VerificaDireito(Form->Name(), TipoDireito::Acesso)) return;
  ExibeModal(*Form);
}
