#include "boleto/banks/Layouts.h"

#include <iterator>

#include "boleto/banks/ABCBrasil.h"
#include "boleto/banks/Alfa.h"
#include "boleto/banks/Amazonia.h"
#include "boleto/banks/BRB.h"
#include "boleto/banks/BS2.h"
#include "boleto/banks/BTGPactual.h"
#include "boleto/banks/Bancoob.h"
#include "boleto/banks/Banrisul.h"
#include "boleto/banks/BancoBrasil.h"
#include "boleto/banks/BancoBrasilSICOOB.h"
#include "boleto/banks/Banese.h"
#include "boleto/banks/Banestes.h"
#include "boleto/banks/Bic.h"
#include "boleto/banks/Bradesco.h"
#include "boleto/banks/BradescoSICOOB.h"
#include "boleto/banks/C6.h"
#include "boleto/banks/CaixaEconomica.h"
#include "boleto/banks/CaixaSicob.h"
#include "boleto/banks/Cecred.h"
#include "boleto/banks/CitiBank.h"
#include "boleto/banks/Credisis.h"
#include "boleto/banks/Cresol.h"
#include "boleto/banks/Daycoval.h"
#include "boleto/banks/HSBC.h"
#include "boleto/banks/IndustrialBrasil.h"
#include "boleto/banks/Inter.h"
#include "boleto/banks/Itau.h"
#include "boleto/banks/Mercantil.h"
#include "boleto/banks/MoneyPlus.h"
#include "boleto/banks/Nordeste.h"
#include "boleto/banks/Pefisa.h"
#include "boleto/banks/Pine.h"
#include "boleto/banks/Rendimento.h"
#include "boleto/banks/Safra.h"
#include "boleto/banks/SafraBradesco.h"
#include "boleto/banks/Santander.h"
#include "boleto/banks/Sicredi.h"
#include "boleto/banks/SofisaSantander.h"
#include "boleto/banks/Unicred.h"
#include "boleto/banks/Uniprime.h"
#include "boleto/banks/Votorantim.h"

namespace {

struct TRegistroCobranca {
  TVEZuTipoCobranca Tipo;
  LayoutBanco Layout;
};

}  // namespace

const LayoutBanco& LayoutDaCobranca(TVEZuTipoCobranca Tipo) {
  // One row per kind.
  static const TRegistroCobranca Tabela[] = {
      {cobNenhum, LayoutBanco{}},
      {cobBancoDoBrasil, LayoutBancoBrasil},
      {cobSantander, LayoutSantander},
      {cobCaixaEconomica, LayoutCaixaEconomica},
      {cobCaixaSicob, LayoutCaixaSicob},
      {cobBradesco, LayoutBradesco},
      {cobItau, LayoutItau},
      {cobBancoMercantil, LayoutMercantil},
      {cobSicred, LayoutSicredi},
      {cobBancoob, LayoutBancoob},
      {cobBanrisul, LayoutBanrisul},
      {cobBanestes, LayoutBanestes},
      {cobHSBC, LayoutHSBC},
      {cobBancoDoNordeste, LayoutNordeste},
      {cobBRB, LayoutBRB},
      {cobBicBanco, LayoutBic},
      {cobBradescoSICOOB, LayoutBradescoSICOOB},
      {cobBancoSafra, LayoutSafra},
      {cobSafraBradesco, LayoutSafraBradesco},
      {cobBancoCECRED, LayoutCecred},
      {cobBancoDaAmazonia, LayoutAmazonia},
      {cobBancoDoBrasilSICOOB, LayoutBancoBrasilSICOOB},
      {cobUniprime, LayoutUniprime},
      {cobUnicredRS, LayoutUnicredRS},
      {cobBanese, LayoutBanese},
      {cobCrediSIS, LayoutCredisis},
      {cobUnicredES, LayoutUnicredES},
      {cobBancoCresolSCRS, LayoutCresolSCRS},
      {cobCitiBank, LayoutCitiBank},
      {cobBancoABCBrasil, LayoutABCBrasil},
      {cobDaycoval, LayoutDaycoval},
      {cobUniprimeNortePR, LayoutUniprimeNortePR},
      {cobBancoPine, LayoutPine},
      {cobBancoPineBradesco, LayoutPineBradesco},
      {cobUnicredSC, LayoutUnicredSC},
      {cobBancoAlfa, LayoutAlfa},
      {cobBancoDoBrasilAPI, LayoutBancoBrasil},
      {cobBancoDoBrasilWS, LayoutBancoBrasil},
      {cobBancoCresol, LayoutCresol},
      {cobMoneyPlus, LayoutMoneyPlus},
      {cobBancoC6, LayoutC6},
      {cobBancoRendimento, LayoutRendimento},
      {cobBancoInter, LayoutInter},
      {cobBancoSofisaSantander, LayoutSofisaSantander},
      {cobBS2, LayoutBS2},
      {cobPenseBankAPI, LayoutPenseBank},
      {cobBTGPactual, LayoutBTGPactual},
      {cobBancoOriginal, LayoutOriginal},
      {cobBancoVotorantim, LayoutVotorantim},
      {cobBancoPefisa, LayoutPefisa},
      {cobBancoFibra, LayoutFibra},
      {cobBancoSofisaItau, LayoutSofisaItau},
      {cobBancoIndustrialBrasil, LayoutIndustrialBrasil},
      {cobBancoAthenaBradesco, LayoutAthenaBradesco},
      {cobBancoQITechSCD, LayoutQITechSCD},
  };
  static_assert(std::size(Tabela) == QuantidadeTiposCobranca);
  for (const TRegistroCobranca& Registro : Tabela)
    if (Registro.Tipo == Tipo) return Registro.Layout;
  return Tabela[0].Layout;
}
