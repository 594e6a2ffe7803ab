// The customer's credit on the outgoing invoice: the check when the customer
// is chosen, the available credit remembered when editing begins, and the
// check at saving against it.
#include <string>

#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/vendas/ConferenciaPedido.h"

namespace {

namespace RCP = RegrasConferenciaPedido;

bool CreditoSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

struct TClienteCredito {
  int Pk = 0;
  std::string Nome;
  TDecimal LimiteCredito;
  bool Padrao = false;  // the store's walk-in customer, never checked
};

TClienteCredito ClienteCredito(TCadNotaFiscalSaida& T) {
  TClienteCredito C{.Pk = T.DataSet().FieldByName("FK_ENTIDADES").AsInteger()};
  if (C.Pk == 0) return C;
  C.Padrao = C.Pk == CampoConfiguracaoLoja("FK_ClienteDefaultVenda").AsInteger();
  auto Q = ConsultaTela("Faturamento.LimiteCreditoDoCliente");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(C.Pk);
  Q->Abre();
  if (Q->IsEmpty()) return C;
  C.Nome = Q->FieldByName("NOME").AsString();
  C.LimiteCredito = Q->FieldByName("LIMITECREDITO").AsBCD();
  return C;
}

// A normal issue of a sale operation is the only one checked.
bool VendaNormal(TCadNotaFiscalSaida& T) {
  return T.DataSet().FieldByName("FK_FINALIDADEEMISSAONF").AsInteger() == 1 && T.ColunaOperacao("OPERACAOVENDA") == "S";
}

// The credit form's answer at two decimals (negative as 0); unknown (-1) without the form.
TDecimal ConsultaCredito(TCadNotaFiscalSaida& T, int Cliente, bool Exibe) {
  const auto& Consulta = ConsultaLimiteCreditoNota();
  if (!Consulta) return TDecimal(-1, 0);
  const TDecimal Resposta = TDecimal::DeDuplo(Consulta(&T, Cliente, Exibe), 2);
  return Resposta < TDecimal() ? TDecimal() : Resposta;
}

}  // namespace

std::function<double(TComponent* Dono, int PkCliente, bool Exibe)>& ConsultaLimiteCreditoNota() {
  static std::function<double(TComponent*, int, bool)> Consulta;
  return Consulta;
}

namespace CreditoNotaSaida {

bool VerificaLimiteCreditoCliente(TCadNotaFiscalSaida& T) {
  if (T.ColunaOperacao("TIPO") != "S") return true;
  T.CreditoDisponivel = TDecimal(-1, 0);
  const TClienteCredito C = ClienteCredito(T);
  if (T.CancelandoEdicao || !VendaNormal(T) || C.LimiteCredito.EhZero() || C.Pk == 0 || C.Padrao) return true;
  const bool Exibe = CreditoSim("ExibeLimiteCreditoNota"), Bloqueia = CreditoSim("BloqueiaNotaSemLimiteCredito");
  if (!Exibe && !Bloqueia) return true;
  T.CreditoDisponivel = ConsultaCredito(T, C.Pk, Exibe);
  if (!T.CreditoDisponivel.EhZero() || !Bloqueia) return true;
  Mensagem(std::string(RCP::MensagemCreditoExcedido) + C.Nome, 2);
  if (!T.NotaGeradaDePedido) T.MantemFoco();
  return false;
}

bool ValidaLimiteCreditoNota(TCadNotaFiscalSaida& T) {
  if (!VendaNormal(T)) return true;
  const TClienteCredito C = ClienteCredito(T);
  const auto Recusa =
      RCP::RecusaCredito({.Bloqueia = CreditoSim("BloqueiaNotaSemLimiteCredito"),
                          .LimiteCredito = C.Pk != 0 ? C.LimiteCredito : TDecimal(),
                          .ClientePadrao = C.Padrao,
                          .Disponivel = T.CreditoDisponivel,
                          .TotalLiquido = T.DataSet().FieldByName("TOTALNOTASAIDA").AsBCD()});
  if (!Recusa) return true;
  Mensagem(*Recusa, 1);
  return false;
}

void CalculaLimiteDisponivel(TCadNotaFiscalSaida& T) {
  T.CreditoDisponivel = TDecimal(-1, 0);
  const int Cliente = T.DataSet().FieldByName("FK_ENTIDADES").AsInteger();
  if (Cliente != 0 && CreditoSim("BloqueiaNotaSemLimiteCredito")) T.CreditoDisponivel = ConsultaCredito(T, Cliente, false);
}

}  // namespace CreditoNotaSaida
