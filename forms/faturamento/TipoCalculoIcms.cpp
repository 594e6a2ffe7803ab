/*
 * Gathers what the ICMS rule needs, the customer's final-consumer and taxpayer flags and two store
 * settings, and leaves the choice itself to RegrasPedidoVenda; for customer 0 no query runs,
 * Escolhido is false and the flags keep their defaults.
 */
#include "forms/faturamento/TipoCalculoIcms.h"

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "regras/vendas/PedidoVenda.h"

int TipoCalculoIcmsPadrao(int Cliente) {
  RegrasPedidoVenda::TClienteIcms Dados{.Escolhido = Cliente != 0};
  if (Cliente != 0) {
    auto Q = ConsultaTela("Faturamento.TipoCalculoIcmsDoCliente");
    Q->Params.ParamByName("CLIENTE").Value = TValor::Inteiro32(Cliente);
    Q->Abre();
    Dados.ConsumidorFinal = Q->FieldByName("CONSUMIDORFINAL").AsString() == "S";
    Dados.Contribuinte = Q->FieldByName("CONTRIBUINTEICMS").AsString() == "S";
  }
  return RegrasPedidoVenda::TipoCalculoIcmsPadrao(Dados, CampoConfiguracaoLoja("TipoEmpresa").AsString(),
                                                CampoConfiguracaoLoja("FK_TipoCalculoIcmsDefault").AsInteger());
}
