#pragma once
// "Lançamento de Caixa Expresso": the counter of one station's cash desk,
// its opening and its states.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/balcao/OperacoesCaixa.h"
#include "forms/comum/TelaGenerica.h"

class TKvSeguranca;

inline const char* const MensagemCaixaNaoSelecionado = "Caixa não selecionado.";
inline const char* const MensagemSerieCaixaIndefinida = "Serie da Nota para faturamento do caixa não definida.";
inline const char* const MensagemFormularioIndefinido =
    "Configuração de formulário de Nota Fiscal de Saída não definida\rpara esta Série de Nota.";
inline const char* const MensagemContaSangriaIndefinida = "Conta Corrente para a Sangria do Caixa não definida.";
inline const char* const MensagemCaixaDeOutroUsuario = "Este Caixa encontra-se aberto por outro usuário";
inline const char* const PerguntaCancelaOperacao = "Deseja Cancelar Operação ?";

enum class TEstadoCaixa { Fechado, Aberto };

class TCaixaExpresso : public TTelaGenerica {
public:
  explicit TCaixaExpresso(TComponent* Dono);
  ~TCaixaExpresso() override;

  // The open routine's checks, each raising its message.
  void Inicia();
  // The store settings read again, the billing date checked and the desk's
  // batch loaded, refused when another user opened it; false when the date
  // was not accepted.
  bool CarregaLote();
  void FormShow();

  TKvClientDataSet cdsDadosCaixa;
  TOperacoesCaixa Caixa;

private:
  // CaixaExpresso.cpp
  TBitBtn& Botao(const char* Nome) const;
  void CriaCaixa();
  void EntraEstado(TEstadoCaixa Estado);
  void MostraSaldo();
  void BtnAberturaClick();
  void DesfazVenda();
  void FormClose(TCloseAction& Acao);

  int FPkCaixa = 0;
  TKvSeguranca* Seguranca = nullptr;
  TPanel* PBotoesCaixa = nullptr;
  TMemo* ECStatusCaixa = nullptr;
  TEdit* ENSaldoCaixa = nullptr;
};
