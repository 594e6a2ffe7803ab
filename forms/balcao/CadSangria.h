#pragma once
// "Sangria": how much money and which cheques and card vouchers leave the
// desk. The dialog works on the caller's lists only: the balance per
// payment kind gets the amount to withdraw in CalcValorSangria when
// confirmed, the cheques and vouchers that leave are marked "X" (all at the
// start); cancelled, the lists are as they were handed over.
class TComponent;
class TKvClientDataSet;

void AbreCadSangria(TComponent* Dono, TKvClientDataSet& Saldos, TKvClientDataSet& Cheques,
                    TKvClientDataSet& CartoesDebito, TKvClientDataSet& CartoesCredito);

inline const char* const MensagemSangriaAcimaDoSaldo = "O valor da Sangria não pode ser superior ao saldo em caixa.";
inline const char* const MensagemSemCheques = "Não existem recebimentos em Cheques.";
inline const char* const MensagemSemCartaoCredito = "Não existem recebimentos em Cartão de Crédito.";
inline const char* const MensagemSemCartaoDebito = "Não existem recebimentos em Cartão de Débito.";
