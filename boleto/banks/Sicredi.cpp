#include "boleto/banks/Sicredi.h"

#include <iterator>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Texto.h"

constinit const LayoutBanco LayoutSicredi{
    .Numero = 748,
    .Digito = 10,
    .Nome = "Sicredi",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 1,
    .TamanhoConta = 5,
    .TamanhoMaximoNossoNum = 5,
    .CodigosMoraAceitos = "AB0123",
    .CodigosGeracaoAceitos = "23456789",
    .LayoutVersaoArquivo = 81,
    .LayoutVersaoLote = 40,
    .Cria = CriaLayout<TVEZuBancoSicredi>,
};

namespace {

std::string AnoDoProcessamento(const TVEZuTitulo& Titulo) {
  return FormatDateTime("yy", Titulo.DataProcessamento);
}

// The last five characters of the nosso número, or all of a shorter one.
std::string CincoUltimos(const std::string& NossoNumero) {
  const size_t Tamanho = Utf8::Tamanho(NossoNumero);
  return Tamanho > 5 ? Trecho(NossoNumero, Tamanho - 4, 5) : NossoNumero;
}

struct TInstrucaoComplementar {
  const char* Codigo;
  const char* Descricao;
};

constexpr TInstrucaoComplementar InstrucoesComplementares[] = {
    {"A", "Desconto"},
    {"B", "Juros por dia"},
    {"C", "Desconto por dia de antecipação "},
    {"D", "Data limite para concessão de desconto"},
    {"E", "Cancelamento de protesto automático "},
    {"F", "Carteira de cobrança"},
    {"G", "Cancelamento de negativação automática"},
};

}  // namespace

std::string TVEZuBancoSicredi::PegaLocalPagamento() {
  return "Pagável preferencialmente nas cooperativas de crédito do " + Nome;
}

int TVEZuBancoSicredi::CalculaModulo11Sicredi(const std::string& Numero) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.PesoFinal = 9;
  VEZuCalcDigito.Numero = Numero;
  VEZuCalcDigito.Calcula();
  return VEZuCalcDigito.Digito > 9 ? 0 : VEZuCalcDigito.Digito;
}

std::string TVEZuBancoSicredi::MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + PreencheEsquerda(C.AgenciaDigito, 2) + PreencheEsquerda(C.CodigoCedente, 5) +
         AnoDoProcessamento(Titulo) + Titulo.CodigoGeracao + CincoUltimos(Titulo.NossoNumero());
}

std::string TVEZuBancoSicredi::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return std::to_string(CalculaModulo11Sicredi(MontaTextoDigitoNossoNumero(Titulo)));
}

std::string TVEZuBancoSicredi::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  const std::string NossoNumero = Utf8::Apara(Titulo.NossoNumero());
  if (Cedente().ResponEmissao == tbBancoEmite && (NossoNumero.empty() || NossoNumero == "00000"))
    return {};
  return AnoDoProcessamento(Titulo) + "/" + Titulo.CodigoGeracao +
         CincoUltimos(Titulo.NossoNumero()) + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoSicredi::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + "." + PreencheEsquerda(C.AgenciaDigito, 2) + "." +
         PreencheEsquerda(C.CodigoCedente, 5);
}

std::string TVEZuBancoSicredi::MontaCampoLivreSicredi(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Modalidade = Utf8::Apara(C.Modalidade);
  const std::string Campo =
      (Modalidade.empty() ? std::string("1") : PreencheDireita(Modalidade, 1)) + "1" +
      SoDigitos(PegaNossoNumeroImpresso(Titulo)) + PreencheEsquerda(SoDigitos(C.Agencia()), 4) +
      PreencheEsquerda(C.AgenciaDigito, 2) + PreencheEsquerda(SoDigitos(C.CodigoCedente), 5) +
      "10";
  return Campo + std::to_string(CalculaModulo11Sicredi(Campo));
}

std::string TVEZuBancoSicredi::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const std::string Codigo = ZerosEsquerda(Numero, 3) + "9" +
                             CalculaFatorVencimento(Titulo.Vencimento()) +
                             ValorEmCentavos(Titulo.ValorDocumento(), 10) +
                             MontaCampoLivreSicredi(Titulo);
  return Codigo.substr(0, 4) + CalculaDigitoCodigoBarras(Codigo) + Codigo.substr(4);
}

std::string TVEZuBancoSicredi::FormataDataDesconto(const TVEZuTitulo& Titulo, std::string_view Mascara) {
  if (Titulo.TipoDesconto == tdValorFixoAteDataInformada ||
      Titulo.TipoDesconto == tdPercentualAteDataInformada)
    return TVEZuBancoClass::FormataDataDesconto(Titulo, Mascara);
  return Zeros(static_cast<int>(Utf8::Tamanho(Mascara)));
}

std::string TVEZuBancoSicredi::PegaCodigoTipoDesconto(TVEZuTipoDesconto Tipo) {
  if (Boleto().LayoutRemessa != c400) return TVEZuBancoClass::PegaCodigoTipoDesconto(Tipo);
  return Tipo == tdPercentualAteDataInformada || Tipo == tdPercentualSobreValorNominalDiaCorrido ||
                 Tipo == tdPercentualSobreValorNominalDiaUtil
             ? "B"
             : "A";
}

std::string TVEZuBancoSicredi::DescreveInstrucaoComplementar(uint8_t Tipo) {
  return Tipo < std::size(InstrucoesComplementares) ? InstrucoesComplementares[Tipo].Descricao
                                                    : "";
}

std::string TVEZuBancoSicredi::PegaCodigoInstrucaoComplementar(uint8_t Tipo) {
  return Tipo < std::size(InstrucoesComplementares) ? InstrucoesComplementares[Tipo].Codigo : " ";
}
