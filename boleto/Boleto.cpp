#include "boleto/Boleto.h"

#include <memory>

#include "boleto/BRCode.h"
#include "boleto/BoletoFC.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "platform/base/Erros.h"

namespace {

std::string Reais(Currency Valor) { return "R$ " + FormataValor(Valor); }

bool EhPercentual(TVEZuTipoDesconto Tipo) {
  return Tipo == tdPercentualAteDataInformada || Tipo == tdPercentualSobreValorNominalDiaCorrido ||
         Tipo == tdPercentualSobreValorNominalDiaUtil;
}

// The percentage kinds hold the percent, as the remittance writes it; the
// line shows the amount it gives on the document value.
std::string LinhaDesconto(TVEZuTipoDesconto Tipo, TDateTime Data, Currency Valor,
                          Currency ValorDocumento) {
  if (EhPercentual(Tipo)) Valor = PercentualABNT(ValorDocumento, Valor);
  const std::string Inicio = "Conceder desconto de " + Reais(Valor);
  const std::string AteAData = Inicio + " para pagamento até " + FormataData(Data);
  const std::string Corrido = Inicio + " por dia de antecipaçao corrido.";
  switch (Tipo) {
    case tdNaoConcederDesconto:
      if (Definida(Data)) return AteAData;
      return Valor > Currency(0) ? Corrido : std::string();
    case tdValorAntecipacaoDiaCorrido:
    case tdPercentualSobreValorNominalDiaCorrido:
      return Corrido;
    case tdValorAntecipacaoDiaUtil:
    case tdPercentualSobreValorNominalDiaUtil:
      return Inicio + " por dia de antecipaçao útil.";
    case tdValorFixoAteDataInformada:
    case tdPercentualAteDataInformada:
      return Definida(Data) ? AteAData : std::string();
    default:
      return {};
  }
}

// "Protestar no 3º dia útil após o vencimento" or "Protestar em 10 dias
// corridos após o vencimento", and the same for the negativation.
std::string LinhaPrazo(const char* Acao, TVEZuTipoContagemDias Tipo, int Dias,
                       TDateTime Vencimento, TDateTime Data) {
  if (Tipo == tcdUteis)
    return std::string(Acao) + " no " + std::to_string(Dias < 2 ? 1 : Dias) +
           "º dia útil após o vencimento";
  return std::string(Acao) + " em " + std::to_string(DiasEntre(Vencimento, Data)) +
         " dias corridos após o vencimento";
}

}  // namespace

TVEZuBoleto::~TVEZuBoleto() { AtribuiVEZuBoletoFC(nullptr); }

void TVEZuBoleto::AtribuiVEZuBoletoFC(TVEZuBoletoFCClass* Valor) {
  if (Valor == FVEZuBoletoFC) return;
  TVEZuBoletoFCClass* Antigo = FVEZuBoletoFC;
  FVEZuBoletoFC = Valor;
  if (Antigo && Antigo->VEZuBoleto()) Antigo->AtribuiVEZuBoleto(nullptr);
  if (Valor) Valor->AtribuiVEZuBoleto(this);
}

TVEZuTitulo& TVEZuBoleto::CriaTituloNaLista() {
  return ListadeBoletos.Adiciona(std::make_unique<TVEZuTitulo>(*this));
}

void TVEZuBoleto::AdicionarMensagensPadroes(const TVEZuTitulo& Titulo,
                                            std::vector<std::string>& Lista) const {
  if (!ImprimirMensagemPadrao) return;
  const TDateTime Vencimento = Titulo.Vencimento();

  if (Definida(Titulo.DataProtesto))
    Lista.push_back(LinhaPrazo("Protestar", Titulo.TipoDiasProtesto, Titulo.DiasDeProtesto,
                               Vencimento, Titulo.DataProtesto));
  if (Definida(Titulo.DataNegativacao))
    Lista.push_back(LinhaPrazo("Negativar", Titulo.TipoDiasNegativacao, Titulo.DiasDeNegativacao,
                               Vencimento, Titulo.DataNegativacao));

  if (Titulo.ValorAbatimento != Currency(0)) {
    std::string Linha = "Conceder abatimento de " + Reais(Titulo.ValorAbatimento);
    if (Definida(Titulo.DataAbatimento))
      Linha += " para pagamento ate " + FormataData(Titulo.DataAbatimento);
    Lista.push_back(Linha);
  }

  const struct {
    TVEZuTipoDesconto Tipo;
    TDateTime Data;
    Currency Valor;
  } Descontos[] = {
      {Titulo.TipoDesconto, Titulo.DataDesconto, Titulo.ValorDesconto},
      {Titulo.TipoDesconto2, Titulo.DataDesconto2, Titulo.ValorDesconto2},
      {Titulo.TipoDesconto3, Titulo.DataDesconto3, Titulo.ValorDesconto3},
  };
  for (const auto& D : Descontos)
    if (D.Valor != Currency(0))
      Lista.push_back(LinhaDesconto(D.Tipo, D.Data, D.Valor, Titulo.ValorDocumento()));

  if (Titulo.ValorMoraJuros != Currency(0)) {
    const std::string Valor = MoraJurosMensal(Titulo)
                                  ? FormataNumero(Titulo.ValorMoraJuros) + "% ao mês"
                                  : Reais(Titulo.ValorMoraJuros) + " por dia";
    std::string Quando;
    if (Definida(Titulo.DataMoraJuros))
      Quando = Titulo.DataMoraJuros == Vencimento
                   ? "após o vencimento"
                   : "a partir de " + FormataData(Titulo.DataMoraJuros);
    Lista.push_back("Cobrar juros de " + Valor + " de atraso para pagamento " + Quando + ".");
  }

  if (Titulo.PercentualMulta != Currency(0)) {
    const Currency Multa = Titulo.MultaValorFixo ? Titulo.PercentualMulta
                                                 : PercentualABNT(Titulo.ValorDocumento(), Titulo.PercentualMulta);
    const std::string Quando = Definida(Titulo.DataMulta) && Titulo.DataMulta > Vencimento
                                   ? "a partir de " + FormataData(Titulo.DataMulta)
                                   : "após o vencimento";
    Lista.push_back("Cobrar multa de R$" + FormataValor(Multa) + " para pagamento " + Quando + ".");
  }

  if (Definida(Titulo.DataLimitePagto)) {
    if (Titulo.DataLimitePagto > Vencimento)
      Lista.push_back("Não Receber após " +
                      std::to_string(DiasEntre(Vencimento, Titulo.DataLimitePagto)) + " dias");
    else
      Lista.push_back("Não Receber após o Vencimento");
  }
}

// The boleto builds its titles' PIX codes, from its beneficiary.
void TVEZuBoletoPIXQRCode::MontaQrCodeDinamico(const std::string& Url, const std::string& TxId,
                                               const TVEZuTitulo& Titulo) {
  if (Url.empty() || TxId.empty()) throw EVEZuException("URL e TXID é obrigatório!");
  const TVEZuCedente& Cedente = Titulo.VEZuBoleto.Cedente;
  TVEZuPIXQRCodeDinamico Codigo;
  Codigo.IgnorarErros = true;
  Codigo.AtribuiMerchantName(Cedente.Nome);
  Codigo.AtribuiMerchantCity(Cedente.Cidade);
  // The digits first, then the zeros: "01310-100" is 01310100.
  Codigo.AtribuiPostalCode(PreencheEsquerda(SoDigitos(Cedente.CEP), 8));
  Codigo.AtribuiURL(Url);
  FUrl = Url;
  FTxId = TxId;
  FEmv = Codigo.MontaTexto();
}
