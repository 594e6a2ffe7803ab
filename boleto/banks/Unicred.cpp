#include "boleto/banks/Unicred.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Bradesco.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

constexpr LayoutBanco FamiliaUnicred{
    .Numero = 91,
    .Digito = 4,
    .Nome = "UNICRED",
    .TamanhoCarteira = 3,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 10,
    .ModuloMultiplicadorFinal = 7,
    .IdentificacaoSistema = "113",
    .Cria = CriaLayout<TVEZuBancoUnicredRS>,
};

constexpr LayoutBanco UnicredSC() {
  LayoutBanco Layout = FamiliaUnicred;
  Layout.Numero = 237;
  Layout.Digito = 2;
  Layout.Nome = "BRADESCO";
  Layout.TamanhoMaximoNossoNum = 11;
  Layout.IdentificacaoSistema = "MX";
  Layout.Cria = CriaLayout<TVEZuBancoUnicredSC>;
  return Layout;
}

constexpr LayoutBanco UnicredES() {
  LayoutBanco Layout = FamiliaUnicred;
  Layout.Numero = 136;
  Layout.Digito = 8;
  Layout.Nome = "UNICRED DO BRASIL";
  Layout.TamanhoConta = 10;
  Layout.TamanhoCarteira = 2;
  Layout.IdentificacaoSistema = "000";
  Layout.CodigosMoraAceitos = "125";
  Layout.ModuloMultiplicadorFinal = 9;
  Layout.LayoutVersaoArquivo = 85;
  Layout.LayoutVersaoLote = 44;
  Layout.Cria = CriaLayout<TVEZuBancoUnicredES>;
  return Layout;
}

struct TEspecieUnicred {
  const char* Especie;
  const char* Codigo;
};

constexpr TEspecieUnicred EspeciesSC[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
    {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"OU", "99"},
};

}  // namespace

constinit const LayoutBanco LayoutUnicredRS = FamiliaUnicred;
constinit const LayoutBanco LayoutUnicredSC = UnicredSC();
constinit const LayoutBanco LayoutUnicredES = UnicredES();

std::string TVEZuBancoUnicredRS::CarteiraDoNossoNumero(const TVEZuTitulo& Titulo) {
  const std::string Carteira = Utf8::Apara(Titulo.Carteira());
  return Utf8::Copia(Utf8::Tamanho(Carteira) < 3 ? PreencheEsquerda(Carteira, 3) : Carteira, 1, 2);
}

std::string TVEZuBancoUnicredRS::MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return CarteiraDoNossoNumero(Titulo) + Titulo.NossoNumero();
}

std::string TVEZuBancoUnicredRS::PegaDigitoNossoNumero() {
  return VEZuCalcDigito.Resto < 2 ? "0" : std::to_string(11 - VEZuCalcDigito.Resto);
}

std::string TVEZuBancoUnicredRS::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Conta = C.Conta() + C.ContaDigito;
  const size_t Tamanho = Utf8::Tamanho(Conta);
  return PreencheEsquerda(SoDigitos(C.Agencia()), TamanhoAgencia) +
         PreencheEsquerda(Tamanho > 10 ? Utf8::Copia(Conta, Tamanho - 10) : Conta, 10) +
         Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoUnicredRS::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return CarteiraDoNossoNumero(Titulo) + "/" + Titulo.NossoNumero() + "-" +
         CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoUnicredRS::PegaCodigoMora(const TVEZuTitulo& Titulo) {
  switch (Titulo.CodigoMoraJuros) {
    case cjValorDia: return "1";
    case cjTaxaMensal: return "2";
    case cjTaxaDiaria: return "4";
    default: return "5";
  }
}

std::string TVEZuBancoUnicredRS::PegaCodigoDesconto(const TVEZuTitulo& Titulo) {
  return Titulo.CodigoDesconto != cdSemDesconto ? "1" : "0";
}

std::string TVEZuBancoUnicredRS::PegaCodigoMulta(const TVEZuTitulo& Titulo) {
  switch (Titulo.CodigoMulta) {
    case cmValorFixo: return "1";
    case cmPercentual: return "2";
    default: return "3";
  }
}

int TVEZuBancoUnicredRS::PegaTamanhoContaRetorno() { return 12; }

std::string TVEZuBancoUnicredRS::PegaCodigoCedenteCabecalho240() {
  return Cedente().CodigoCedente;
}

bool TVEZuBancoUnicredRS::ValidaDadosRetorno(const std::string& Agencia, const std::string& Conta,
                                             bool ContaECodigoCedente, const std::string& Cnpj) {
  const size_t Inicio = Conta.find_first_not_of('0');
  return TVEZuBancoClass::ValidaDadosRetorno(
      Agencia, Inicio == std::string::npos ? Conta : Conta.substr(Inicio), ContaECodigoCedente,
      Cnpj);
}

std::string TVEZuBancoUnicredSC::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  const std::string Carteira = PreencheEsquerda(Utf8::Copia(Titulo.Carteira(), 1, 2), 2);
  return CampoLivreBradesco(*this, Titulo, Carteira, Titulo.NossoNumero());
}

std::string TVEZuBancoUnicredSC::PegaCodigoEspecieDoc(const TVEZuTitulo& Titulo) {
  const std::string Especie = Utf8::Apara(Titulo.EspecieDoc);
  for (const TEspecieUnicred& E : EspeciesSC)
    if (Especie == E.Especie) return E.Codigo;
  if (Utf8::Tamanho(Titulo.EspecieDoc) != 2)
    throw EVEZuException("Espécie de documento inválida para o leiaute do banco: " +
                         Titulo.EspecieDoc);
  return Titulo.EspecieDoc;
}

std::string TVEZuBancoUnicredES::MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return Titulo.NossoNumero();
}

std::string TVEZuBancoUnicredES::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoUnicredES::PegaCodigoDesconto400(const TVEZuTitulo& Titulo) {
  return Titulo.CodigoDesconto == cdValorFixo ? "1" : "0";
}

std::string TVEZuBancoUnicredES::PegaCodigoMora400(const TVEZuTitulo& Titulo) {
  if (Titulo.ValorMoraJuros == Currency(0)) return "5";
  switch (Titulo.CodigoMoraJuros) {
    case cjValorDia: return "1";
    case cjTaxaMensal: return "2";
    case cjValorMensal: return "3";
    case cjTaxaDiaria: return "4";
    default: return "5";
  }
}

std::string TVEZuBancoUnicredES::PegaCodigoMulta400(const TVEZuTitulo& Titulo) {
  switch (Titulo.CodigoMulta) {
    case cmValorFixo: return "1";
    case cmPercentual: return "2";
    default: return "3";
  }
}
