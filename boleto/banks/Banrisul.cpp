#include "boleto/banks/Banrisul.h"

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// The 13-character code of the newer layouts, which the agency heads.
bool CodigoComAgencia(const TVEZuBancoClass& Banco, const std::string& Codigo) {
  return Banco.LayoutVersaoArquivo >= 103 && Utf8::Tamanho(Codigo) == 13;
}

}  // namespace

constinit const LayoutBanco LayoutBanrisul{
    .Numero = 41,
    .Digito = 8,
    .Nome = "Banrisul",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 1,
    .TamanhoConta = 12,
    .TamanhoMaximoNossoNum = 8,
    .CodigosMoraAceitos = "01",
    .LayoutVersaoArquivo = 40,
    .LayoutVersaoLote = 20,
    .Cria = CriaLayout<TVEZuBanrisul>,
};

TVEZuBanrisul::TVEZuBanrisul(TVEZuBanco& Banco, const LayoutBanco& Layout)
    : TVEZuBancoClass(Banco, Layout) {
  OrientacoesBanco.clear();
  OrientacoesBanco.push_back(
      "SAC       BANRISUL - 0800 646 1515\r\n"
      "OUVIDORIA BANRISUL - 0800 644 2200");
}

int TVEZuBanrisul::CalculaModulo10Banrisul(const std::string& Texto) {
  int Soma = 0, Peso = 2;
  for (auto C = Texto.rbegin(); C != Texto.rend(); ++C) {
    int Produto = ValorDoDigito(*C) * Peso;
    if (Produto > 9) Produto -= 9;
    Soma += Produto;
    Peso = Peso == 2 ? 1 : 2;
  }
  const int Resto = Soma % 10;
  return Resto == 0 ? 0 : 10 - Resto;
}

int TVEZuBanrisul::CalculaModulo11Banrisul(const std::string& Texto, int PesoMaximo) {
  int Soma = 0, Peso = 2;
  for (auto C = Texto.rbegin(); C != Texto.rend(); ++C) {
    Soma += ValorDoDigito(*C) * Peso;
    if (++Peso > PesoMaximo) Peso = 2;
  }
  return Soma % 11;
}

std::string TVEZuBanrisul::CalculaDuploDigito(const std::string& Texto) {
  int Primeiro = CalculaModulo10Banrisul(Texto);
  int Resto = CalculaModulo11Banrisul(Texto + std::to_string(Primeiro), 7);
  if (Resto == 1) {
    Primeiro = (Primeiro + 1) % 10;
    Resto = CalculaModulo11Banrisul(Texto + std::to_string(Primeiro), 7);
  }
  return std::to_string(Primeiro) + std::to_string(Resto == 0 ? 0 : 11 - Resto);
}

void TVEZuBanrisul::ValidaDigitoAgencia() {}

std::string TVEZuBanrisul::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Codigo = CodigoComAgencia(*this, C.CodigoCedente)
                                 ? Utf8::Copia(C.CodigoCedente, 4, 9)
                                 : C.CodigoCedente;
  const std::string Chave = std::string(C.ResponEmissao == tbCliEmite ? "2" : "1") + "1" +
                            PreencheEsquerda(Utf8::Copia(Utf8::Apara(C.Agencia()), 0, 4), 4) +
                            PreencheEsquerda(SoDigitos(Codigo), 7) + NossoNumero8(Titulo) + "40";
  const std::string Corpo = ZerosEsquerda(Numero, 3) + "9" +
                            CalculaFatorVencimento(Titulo.Vencimento()) +
                            ValorEmCentavos(Titulo.ValorDocumento(), 10) + Chave +
                            CalculaDuploDigito(Chave);
  return Corpo.substr(0, 4) + CalculaDigitoCodigoBarras(Corpo) + Corpo.substr(4);
}

std::string TVEZuBanrisul::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  const std::string Nosso = NossoNumero8(Titulo);
  return Nosso + "." + CalculaDuploDigito(Nosso);
}

std::string TVEZuBanrisul::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  const std::string& Codigo = C.CodigoCedente;
  if (LayoutVersaoArquivo >= 103)
    return Utf8::Tamanho(Codigo) == 13 ? Codigo : C.Agencia() + Codigo;
  return Utf8::Copia(C.Agencia(), 0, 4) + (C.AgenciaDigito.empty() ? "" : "-" + C.AgenciaDigito) +
         "/" + Utf8::Copia(Codigo, 0, 6) + "." + Utf8::Copia(Codigo, 6, 1) + "." +
         Utf8::Copia(Codigo, 7, 2);
}
