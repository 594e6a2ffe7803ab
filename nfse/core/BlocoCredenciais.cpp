#include "nfse/core/BlocoCredenciais.h"

#include <algorithm>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/ConfigProvedor.h"
#include "nfse/core/ConfiguracoesNFSe.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Resumo.h"

namespace NFSe {

namespace {

std::string ValorDaFonte(const TElementoCredencial& E, const TOrigemCredenciais& O) {
  switch (E.Fonte) {
    case TFonteCredencial::fcWSUser:
      return O.Emitente.WSUser;
    case TFonteCredencial::fcWSSenha:
      return O.Emitente.WSSenha;
    case TFonteCredencial::fcWSChaveAcesso:
      return O.Emitente.WSChaveAcesso;
    case TFonteCredencial::fcWSChaveAutoriz:
      return O.Emitente.WSChaveAutoriz;
    case TFonteCredencial::fcWSFraseSecr:
      return O.Emitente.WSFraseSecr;
    case TFonteCredencial::fcCnpjEmitente:
      return CaracteresCpfCnpj(O.Emitente.CNPJ);
    case TFonteCredencial::fcInscricaoMunicipal:
      return O.Emitente.InscMun;
    case TFonteCredencial::fcCodigoMunicipio:
      return std::to_string(O.CodigoMunicipio);
    case TFonteCredencial::fcAmbiente:
      return O.Homologacao ? E.TextoHomologacao : E.Texto;
    case TFonteCredencial::fcParametro:
      return O.Params.LeValor(E.Texto);
    case TFonteCredencial::fcLiteral:
      break;
    case TFonteCredencial::fcCodigoMunicipioProducao:
      return O.Homologacao ? E.TextoHomologacao : std::to_string(O.CodigoMunicipio);
    case TFonteCredencial::fcParametroPorAmbiente: {
      if (!O.Homologacao) return O.Params.LeValor(E.Texto);
      const std::string Valor = O.Params.LeValor(E.TextoHomologacao);
      return Valor.empty() ? E.PadraoHomologacao : Valor;
    }
    case TFonteCredencial::fcSegredo:
      break;
    case TFonteCredencial::fcToken:
      return O.Token;
    case TFonteCredencial::fcBasicUsuarioSenha:
      return CodificaBase64(Utf8ParaWindows1252(O.Emitente.WSUser + ":" + O.Emitente.WSSenha));
  }
  return E.Texto;
}

std::string Transforma(std::string_view Valor, TTransformacaoCredencial T) {
  switch (T) {
    case TTransformacaoCredencial::tcApara:
      return Utf8::Apara(Valor);
    case TTransformacaoCredencial::tcMinusculas:
      return Utf8::Minusculas(Valor);
    case TTransformacaoCredencial::tcBase64:
      return CodificaBase64(Valor);
    case TTransformacaoCredencial::tcMd5: {
      static const char* const Digitos = "0123456789abcdef";
      std::string Hexa;
      for (unsigned char B : CalculaResumo(Utf8ParaWindows1252(Valor), dgstMD5)) {
        Hexa += Digitos[B >> 4];
        Hexa += Digitos[B & 15];
      }
      return Hexa;
    }
    case TTransformacaoCredencial::tcSha1Base64:
      return CodificaBase64(CalculaResumo(Utf8ParaWindows1252(Utf8::Maiusculas(Valor)), dgstSHA1));
    case TTransformacaoCredencial::tcNenhuma:
      break;
  }
  return std::string(Valor);
}

}  // namespace

bool FonteSecreta(TFonteCredencial Fonte) {
  return Fonte == TFonteCredencial::fcWSSenha || Fonte == TFonteCredencial::fcWSChaveAcesso ||
         Fonte == TFonteCredencial::fcWSChaveAutoriz || Fonte == TFonteCredencial::fcWSFraseSecr ||
         Fonte == TFonteCredencial::fcSegredo || Fonte == TFonteCredencial::fcToken ||
         Fonte == TFonteCredencial::fcBasicUsuarioSenha;
}

TCabecalhoCredencial CabecalhoAutorizacaoBasic() {
  return {"Authorization",
          {{"", TFonteCredencial::fcLiteral, "Basic "},
           {"", TFonteCredencial::fcBasicUsuarioSenha}}};
}

bool UsaUsuarioSenha(const TCabecalhoCredencial& Cabecalho) {
  return std::any_of(Cabecalho.Partes.begin(), Cabecalho.Partes.end(),
                     [](const TElementoCredencial& E) {
                       return E.Fonte == TFonteCredencial::fcBasicUsuarioSenha;
                     });
}

std::vector<std::string> FormasDoSegredo(std::string_view Segredo) {
  if (Segredo.empty()) return {};
  const std::string Escapado = EscapaTextoXml(Segredo);
  std::vector<std::string> Formas = {std::string(Segredo), Escapado, EscapaConteudoXml(Segredo),
                                     EscapaConteudoXml(Escapado)};
  std::sort(Formas.begin(), Formas.end(),
            [](const std::string& A, const std::string& B) {
              return A.size() != B.size() ? A.size() > B.size() : A < B;
            });
  Formas.erase(std::unique(Formas.begin(), Formas.end()), Formas.end());
  return Formas;
}

const TElementoCredencial* PrimeiroExigidoVazio(const TBlocoCredenciais& Bloco,
                                                const TOrigemCredenciais& Origem) {
  const auto Vazio = [&Origem](const TElementoCredencial& E) {
    return E.Exigido && ValorDaFonte(E, Origem).empty();
  };
  if (Bloco.OrdemExigidos.empty()) {
    for (const TElementoCredencial& E : Bloco.Elementos)
      if (Vazio(E)) return &E;
    return nullptr;
  }
  for (const std::string& Nome : Bloco.OrdemExigidos)
    for (const TElementoCredencial& E : Bloco.Elementos)
      if (E.Nome == Nome && Vazio(E)) return &E;
  return nullptr;
}

TBlocoMontado MontaBlocoCredenciais(const TBlocoCredenciais& Bloco,
                                    const TOrigemCredenciais& Origem) {
  TBlocoMontado R;
  TMensagemXml Xml;
  if (!Bloco.Envoltorio.empty()) Xml.Abre("", Bloco.Envoltorio);
  for (const TElementoCredencial& E : Bloco.Elementos) {
    const std::string Fonte = ValorDaFonte(E, Origem);
    const std::string Valor = Transforma(Fonte, E.Transformacao);
    if (FonteSecreta(E.Fonte)) {
      for (std::string& F : FormasDoSegredo(Fonte)) R.Segredos.push_back(std::move(F));
      if (Valor != Fonte)
        for (std::string& F : FormasDoSegredo(Valor)) R.Segredos.push_back(std::move(F));
    }
    Xml.Escapado("", E.Nome, Valor, E.Atributos);
  }
  if (!Bloco.Envoltorio.empty()) Xml.Fecha("", Bloco.Envoltorio);
  R.Xml = Xml.Xml();
  return R;
}

TCabecalhoMontado MontaCabecalhoCredencial(const TCabecalhoCredencial& Cabecalho,
                                           const TOrigemCredenciais& Origem) {
  TCabecalhoMontado R;
  std::string Valor;
  for (const TElementoCredencial& E : Cabecalho.Partes) {
    const std::string Fonte = ValorDaFonte(E, Origem);
    const std::string Parte = Transforma(Fonte, E.Transformacao);
    if (Parte.find_first_of("\r\n") != std::string::npos)
      throw EVEZuNFSeException("O cabeçalho " + Cabecalho.Nome + " não pode ter quebra de linha.");
    if (FonteSecreta(E.Fonte)) {
      if (!Fonte.empty()) R.Segredos.push_back(Fonte);
      if (Parte != Fonte && !Parte.empty()) R.Segredos.push_back(Parte);
    }
    Valor += Parte;
  }
  R.Linha = Cabecalho.Nome + ": " + Valor;
  return R;
}

void ExigeHttpsParaCredenciais(std::string_view Url, std::string_view NomeProvedor) {
  if (Utf8::Minusculas(Url.substr(0, 8)) == "https://") return;
  throw EVEZuNFSeException("O provedor " + std::string(NomeProvedor) +
                           " envia credenciais e exige endereço HTTPS.");
}

}  // namespace NFSe
