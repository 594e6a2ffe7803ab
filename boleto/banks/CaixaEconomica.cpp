#include "boleto/banks/CaixaEconomica.h"

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"

constinit const LayoutBanco LayoutCaixaEconomica{
    .Numero = 104,
    .Digito = 0,
    .Nome = "Caixa Economica Federal",
    .TamanhoAgencia = 5,
    .TamanhoCarteira = 2,
    .TamanhoMaximoNossoNum = 15,
    .CodigosMoraAceitos = "123",
    .LayoutVersaoArquivo = 50,
    .LayoutVersaoLote = 30,
    .Cria = CriaLayout<TVEZuCaixaEconomica>,
};

namespace {

const char* const CarteiraInvalida = "Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"";

// The first character of the modality: "1" registered, "2" without registration.
char DigitoCarteira(std::string_view Carteira) {
  if (Carteira == "RG") return '1';
  if (Carteira == "SR") return '2';
  throw EVEZuException(CarteiraInvalida);
}

char DigitoEmissao(const TVEZuTitulo& Titulo) { return Titulo.EmissaoPeloBanco ? '1' : '4'; }

}  // namespace

TVEZuCaixaEconomica::TVEZuCaixaEconomica(TVEZuBanco& Banco, const LayoutBanco& Layout)
    : TVEZuBancoClass(Banco, Layout) {
  AtribuiSiteCaixa("caixa.gov.br");
}

void TVEZuCaixaEconomica::AtribuiSiteCaixa(const std::string& Site) {
  OrientacoesBanco.clear();
  OrientacoesBanco.push_back(
      "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
      "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
      "Ouvidoria: 0800 725 7474 - " +
      Site);
}

std::string TVEZuCaixaEconomica::PegaLocalPagamento() {
  return "Preferencialmente nas Casas Lotéricas até o valor limite";
}

std::string TVEZuCaixaEconomica::DigitoCaixa(const std::string& Texto) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.PesoInicial = 9;
  VEZuCalcDigito.PesoFinal = 2;
  VEZuCalcDigito.Numero = Texto;
  VEZuCalcDigito.Calcula();
  return VEZuCalcDigito.Resto == 10 ? "0" : std::to_string(VEZuCalcDigito.Resto);
}

bool TVEZuCaixaEconomica::CodigoCedenteDeSeteDigitos() const {
  return LayoutVersaoArquivo == 7 || (LayoutVersaoArquivo == 107 && LayoutVersaoLote == 67);
}

std::string TVEZuCaixaEconomica::FormataCodigoCedente() {
  return PreencheEsquerda(Cedente().CodigoCedente, CodigoCedenteDeSeteDigitos() ? 7 : 6);
}

std::string TVEZuCaixaEconomica::CalculaDigitoCodigoCedente() {
  return DigitoCaixa(FormataCodigoCedente());
}

std::string TVEZuCaixaEconomica::PegaCodigoModalidade(const TVEZuTitulo& Titulo) {
  return {DigitoCarteira(Titulo.Carteira()), DigitoEmissao(Titulo)};
}

int TVEZuCaixaEconomica::PegaNumeroModalidade(const std::string& Carteira,
                                              const TVEZuTitulo& Titulo) {
  return (DigitoCarteira(Carteira) - '0') * 10 + (DigitoEmissao(Titulo) - '0');
}

std::string TVEZuCaixaEconomica::ConverteModalidadeParaCarteira(int Codigo) {
  switch (Codigo) {
    case 11:
    case 14: return "RG";
    case 21:
    case 24: return "SR";
    default: throw EVEZuException("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"");
  }
}

std::string TVEZuCaixaEconomica::PegaCodigoEmissor() {
  switch (Cedente().ResponEmissao) {
    case tbCliEmite: return "20";
    case tbBancoEmite: return "11";
    case tbBancoReemite: return "41";
    case tbBancoNaoReemite: return "50";
    default:
      throw EVEZuException(
          "Emissão tbBancoPreEmite não é aceita pela Caixa Economica Federal");
  }
}

std::string TVEZuCaixaEconomica::MontaNossoNumeroCompleto(const TVEZuTitulo& Titulo) {
  return PegaCodigoModalidade(Titulo) + PreencheEsquerda(SoDigitos(Titulo.NossoNumero()), 15);
}

std::string TVEZuCaixaEconomica::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return DigitoCaixa(MontaNossoNumeroCompleto(Titulo));
}

std::string TVEZuCaixaEconomica::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const std::string Fator = CalculaFatorVencimento(Titulo.Vencimento());
  const std::string N = MontaNossoNumeroCompleto(Titulo);
  const std::string Codigo = FormataCodigoCedente();
  const std::string Beneficiario =
      Codigo.size() == 7 ? Codigo : PreencheEsquerda(Codigo, 6) + CalculaDigitoCodigoCedente();
  const std::string SemDigito = Beneficiario + N.substr(2, 3) + N.substr(0, 1) + N.substr(5, 3) +
                                N.substr(1, 1) + N.substr(8, 9);
  const std::string CampoLivre = SemDigito + DigitoCaixa(SemDigito);
  const std::string Barras = PreencheEsquerda(std::to_string(Numero), 3) + "9" + Fator +
                             ValorEmCentavos(Titulo.ValorDocumento(), 10) + CampoLivre;
  return Barras.substr(0, 4) + CalculaDigitoCodigoBarras(Barras) + Barras.substr(4);
}

std::string TVEZuCaixaEconomica::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return MontaNossoNumeroCompleto(Titulo) + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuCaixaEconomica::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const std::string& Agencia = Cedente().Agencia();
  return (Agencia.size() > 4 ? Agencia.substr(Agencia.size() - 4) : Agencia) + "/" +
         Cedente().CodigoCedente + "-" + CalculaDigitoCodigoCedente();
}

std::string TVEZuCaixaEconomica::PegaAceiteSN(const TVEZuTitulo& Titulo) {
  return Titulo.Aceite == acSim ? "A" : "N";
}

void TVEZuCaixaEconomica::ValidaDigitoAgencia() {}
