#pragma once
// The order item the tax dialog tests work on: its tax columns read from the
// database's order items (none: one appended and posted), of goods 1.000,00
// with a freight share of 50,00 and a discount of 20,00, in ICMS situation 1
// at 18 % and IPI situation 1 at 10 %, nothing computed yet; and the sales
// order form's call for it, ICMS and IPI calculated, kind 1, a sale to a
// final consumer (the IPI enters the ICMS base).
#include <memory>

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/TributacaoIcmsIpi.h"
#include "platform/data/Field.h"
#include "tests/forms/SessaoTelas.h"

inline std::unique_ptr<TKvClientDataSet> ItemTributacaoTeste(TSessaoTelas& Sessao) {
  Sessao.Executa({"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
                  "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, CALCULABASEICMSDIFERIDO)"
                  " values (1, 1, 'N') matching (FK_EMPRESAS)"});
  RecarregaConfiguracaoLoja();
  auto Item = std::make_unique<TKvClientDataSet>();
  Sessao.LeDataSet(*Item,
                   "select PK, FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS, VALORICMS, BASEICMS, REDUCAOICMS,"
                   " FK_SITUACAOTRIBUTARIAIPI, ALIQUOTAIPI, VALORIPI, BASEIPI, IVASUBSTTRIB, BASEICMSSUBSTTRIB,"
                   " VALORICMSSUBSTTRIB, ALIQUOTAICMSSUBSTTRIB, REDUCAOICMSSUBSTTRIB, BASEFCPST, PERCFCPST, VALORFCPST, STDIGITADA,"
                   " cast(null as integer) as FK_ORIGEMMERCADORIA from ITENSPEDIDOVENDA where PK = 0");
  Item->Append();
  Item->FieldByName("PK").SetAsInteger(1);
  Item->FieldByName("FK_SITUACAOTRIBUTARIAICMS").SetAsInteger(1);
  Item->FieldByName("ALIQUOTAICMS").SetAsFloat(18);
  Item->FieldByName("FK_SITUACAOTRIBUTARIAIPI").SetAsInteger(1);
  Item->FieldByName("ALIQUOTAIPI").SetAsFloat(10);
  Item->Post();
  return Item;
}

inline TParametrosTributacaoIcmsIpi ParametrosTributacaoTeste(TKvClientDataSet& Item, bool Exibe, bool SomenteLeitura) {
  const auto F = [&Item](const char* Nome) -> TField& { return Item.FieldByName(Nome); };
  return {.Dono = nullptr,
          .SomenteLeitura = SomenteLeitura,
          .Exibe = Exibe,
          .CalculaIcms = true,
          .Simples = false,
          .CalculaIpi = true,
          .SimplesNacional = "N",
          .ValorMercadoria = 1000,
          .FreteProporcional = 50,
          .TipoCalculoIcms = 1,
          .IpiNaBaseIcms = true,
          .DescricaoTipoCalculoIcms = "Mercadoria + Frete + Ipi",
          .FreteBaseIpi = "N",
          .AliquotaIcmsOpPropria = 0,
          .ReducaoIcmsOpPropria = 0,
          .OrigemMercadoria = nullptr,
          .FK_SituacaoTributariaIcms = F("FK_SITUACAOTRIBUTARIAICMS"),
          .AliquotaIcms = F("ALIQUOTAICMS"),
          .ValorIcms = F("VALORICMS"),
          .BaseIcms = F("BASEICMS"),
          .ReducaoIcms = F("REDUCAOICMS"),
          .FK_SituacaoTributariaIpi = F("FK_SITUACAOTRIBUTARIAIPI"),
          .AliquotaIpi = F("ALIQUOTAIPI"),
          .ValorIpi = F("VALORIPI"),
          .BaseIpi = F("BASEIPI"),
          .CalculaSTPorCargaMedia = false,
          .IvaSubstTrib = F("IVASUBSTTRIB"),
          .BaseIcmsSubstTrib = F("BASEICMSSUBSTTRIB"),
          .ValorIcmsSubstTrib = F("VALORICMSSUBSTTRIB"),
          .AliquotaIcmsSubstTrib = F("ALIQUOTAICMSSUBSTTRIB"),
          .ReducaoIcmsSubstTrib = F("REDUCAOICMSSUBSTTRIB"),
          .BaseFCPST = F("BASEFCPST"),
          .PercFCPST = F("PERCFCPST"),
          .ValorFCPST = F("VALORFCPST"),
          .DescontoProporcional = 20,
          .TotalBruto = 3000,
          .STDigitada = &F("STDIGITADA")};
}
