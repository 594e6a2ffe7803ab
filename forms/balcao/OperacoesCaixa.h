#pragma once
// What every cash form does with the desk's batch over DMCaixaExpresso: the
// open batch read, the right of a user to a movement kind with another
// user's consent when refused, the movement written with the running money
// of the desk, and the batch saved with its opening in one transaction.
#include <functional>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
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

  // The operations on the open batch the cash forms share; each movement
  // behind the right to its kind, every write in one transaction.
  // The opening movement of the desk's SaldoDinheiro in a new batch; true
  // when saved, else the batch read again.
  bool Abertura(TClientDataSet& DadosCaixa, int PkCaixa);
  // A reinforcement or another entry (by its kind index) in money, its value
  // and history typed on the entry dialog under Caption.
  void LancamentoAvulso(int IndiceMovimento, const std::string& Caption);
  // The batch's balances per payment kind, its cheques and card vouchers in the desk.
  void ReabreSangria();
  // The withdrawal by the right to its kind or a consent: the dialog over
  // the batch's balances, cheques and vouchers, then ExecutaSangria.
  void Sangria(TDateTime DataOcorrencia);
  // One movement per kind with an amount, the cheques marked withdrawn on
  // DataOcorrencia and the vouchers marked out of the desk, in one
  // transaction when a movement was written.
  void ExecutaSangria(int Autorizante, TDateTime DataOcorrencia);
  // False, its refusal shown, while cheques or card vouchers are in the desk.
  bool VerificaFechamentoCaixa();
  // The closing movement with the desk's money left as its SaldoDinheiro,
  // in one transaction; true when the batch is closed and read again, a
  // failure shown and the batch left open.
  bool Fechamento(TKvClientDataSet& DadosCaixa, int PkCaixa);
  void ConsultaMovimento();
  void ResumoSaldos();
  // A customer's pending titles received at the desk, their amount added to the running money.
  void RecebePendentes(const std::string& DescricaoCaixa);

  TKvClientDataSet cdsLoteMovimento, cdsMovimentoCaixa, cdsTipoMovtoUsuario, cdsSangria, cdsSangriaCheque,
      cdsSangriaCCredito, cdsSangriaCDebito, cdsConsultaMovimentoCaixa, cdsAtualizaCheques, cdsAtualizaCartao;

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
inline const char* const TextoConcluindoRecebimento = "Concluindo o Recebimento.";
inline const char* const TextoCarregandoSangria = "Carregando Sangria.";
inline const char* const TextoPreparandoConsulta = "Preparando Consulta";
inline const char* const MensagemFechamentoComCheques =
    "O Fechamento não pode ser realizado, pois existem Cheques no Caixa.";
inline const char* const MensagemFechamentoComCartaoDebito =
    "O Fechamento não pode ser realizado, pois existem Controle de Cartão de Débito no Caixa.";
inline const char* const MensagemFechamentoComCartaoCredito =
    "O Fechamento não pode ser realizado, pois existem Controle de Cartão de Crédito no Caixa.";
inline const char* const MensagemUsuarioNaoAutoriza = "Este usuário não pode autorizar esta transação.";

// The cheque's fields of a cash form (named as the counter sale names them)
// by the store's DadosCompletosChequeCaixa: with "N" only bank, number and
// the date for deposit show, in a larger font.
void AjustaLayoutChequeCaixa(TComponent& Form);
