#pragma once
// What every cash form does with the desk's batch over DMCaixaExpresso: the
// open batch read, the right of a user to a movement kind with another
// user's consent when refused, the movement written with the running money
// of the desk, and the batch saved with its opening in one transaction.
#include <functional>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Decimal.h"

class TComponent;
class IAppServer;

class TOperacoesCaixa {
public:
  TOperacoesCaixa(TComponent& Dono, IAppServer& Modulo);

  // The desk of the current company with the store's settings and the
  // station's series read into Dados (over dspDadosCaixa), each missing
  // piece raising its message; answers the desk's part of the caption.
  static std::string CarregaDadosCaixa(TKvClientDataSet& Dados, int PkCaixa);
  // Carrega, refused when another user opened the batch.
  void CarregaDoUsuario(int PkCaixa);

  // The desk's open batch (at most one row), the movements opened empty and the rights' dataset.
  void Carrega(int PkCaixa);
  bool LoteAberto() const { return !cdsLoteMovimento.IsEmpty(); }
  int PkLote() const;
  int UsuarioDoLote() const;
  // The running money of the desk; SaldoCaixa of the batch on Carrega.
  const TDecimal& Saldo() const { return FSaldo; }
  void ReleSaldo();
  // What another form received into the batch, added to the running money.
  void SomaSaldo(const TDecimal& Valor) { FSaldo = FSaldo + Valor; }

  // Whether the user holds the kind (its index: the kind less 1).
  bool TemDireitoOperacaoCaixa(int IndiceMovimento, int Usuario);
  // The logged-in user's right, or another user's consent asked until one
  // with the right is given (Usuario then); false when nobody is given.
  bool VerificaOperacaoCaixa(int IndiceMovimento, int& Usuario);
  // A movement of the kind in the open batch; 0 leaves its user, related
  // movement, payment kind and settlement empty.
  void GravaMovimentoCaixa(int IndiceMovimento, int Usuario, const std::string& Historico, const TDecimal& Valor,
                           int Relacionado, int TipoPagamento, int Baixa);
  // A new batch of the desk for the logged-in user in the current company.
  void AbreLoteMovimento(int PkCaixa);
  // The batch and its movements in one server transaction; a failure rolls
  // back and drops both datasets' changes.
  bool GravaLoteMovimento();
  // The store's withdrawal limit reached by the running money (the desk's
  // data as CarregaDadosCaixa read them): asked whether to withdraw, "Sim"
  // running Sangria and checking again; true when the receipt must wait
  // (still reached and the store demands the withdrawal).
  bool SangriaPendente(TClientDataSet& DadosCaixa, const std::function<void()>& Sangria);
  // The movements not saved dropped, the money back to what it was before them.
  void DesfazMovimentos(const TDecimal& Saldo);

  TKvClientDataSet cdsLoteMovimento, cdsMovimentoCaixa, cdsTipoMovtoUsuario;

private:
  TComponent& FDono;
  IAppServer& FModulo;
  TDecimal FSaldo;
};

inline const char* const MensagemCaixaNaoSelecionado = "Caixa não selecionado.";
inline const char* const MensagemSerieCaixaIndefinida = "Serie da Nota para faturamento do caixa não definida.";
inline const char* const MensagemFormularioIndefinido =
    "Configuração de formulário de Nota Fiscal de Saída não definida\rpara esta Série de Nota.";
inline const char* const MensagemContaSangriaIndefinida = "Conta Corrente para a Sangria do Caixa não definida.";
inline const char* const MensagemCaixaDeOutroUsuario = "Este Caixa encontra-se aberto por outro usuário";
inline const char* const MensagemSemDireitoRecebimento = "Usuário sem direito à efetuar Recebimentos.";
inline const char* const PerguntaLimiteSangria =
    "O Limite para que seja feita a Sangria foi atingido. Deseja efetuar a Sangria ?";
inline const char* const MensagemDataDepositoCheque =
    "A data para deposito do cheque não pode ser inferior a data de emissão.";
inline const char* const MensagemCreditoJaUtilizado = "Crédito já utilizado nesta transação.";
inline const char* const MensagemTransacaoNaoRealizada = "Transação não realizada.";
inline const char* const MensagemUsuarioNaoAutoriza = "Este usuário não pode autorizar esta transação.";

// The cheque's fields of a cash form (named as the counter sale names them)
// by the store's DadosCompletosChequeCaixa: with "N" only bank, number and
// the date for deposit show, in a larger font.
void AjustaLayoutChequeCaixa(TComponent& Form);
