#include "regras/fiscal/DistribuicaoDFe.h"

#include <stdexcept>

#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/fiscal/ChaveDFe.h"
#include "regras/fiscal/ConversoesDFe.h"

namespace {

constexpr size_t InicioNumeroChave = 25;
constexpr size_t DigitosNumeroChave = 9;
constexpr size_t DigitosChaveNFe = 44;
constexpr size_t DigitosChaveEvento = 52;

constexpr TTipoManifestacaoDFe Manifestacoes[] = {
    {3, 210200, 2, "Confirmação da Operação"},
    {4, 210210, 1, "Ciência da Emissão"},
    {5, 210220, 3, "Desconhecimento da Operação"},
    {6, 210240, 4, "Operação não Realizada"},
};

}  // namespace

TLinhaDistribuicaoDFe LinhaDistribuicaoDFe(const TresDFe& Resumo) {
  return {.Codigo = NumeroDaChaveDFe(Resumo.chDFe),
          .Emissao = Resumo.dhEmi,
          .EntradaSaida = Resumo.tpNF == nfEntrada ? "E" : "S",
          .NomeEmitente = Resumo.xNome,
          .CNPJEmitente = FormataCnpj(Resumo.CNPJCPF),
          .Valor = Resumo.vNF,
          .Chave = FormataChaveDFe(Resumo.chDFe, "."),
          .StatusDFe = LetraSituacaoDFe(Resumo.cSitDFe)};
}

std::string LetraSituacaoDFe(TdfCSitNFe Situacao) {
  switch (Situacao) {
    case sd1: return "A";
    case sd2: return "D";
    case sd3: return "C";
    case sd4: return "E";
  }
  return {};
}

int NumeroDaChaveDFe(std::string_view Chave) {
  const std::string Digitos = ChaveSomenteDigitos(Chave);
  if (Digitos.size() < InicioNumeroChave + DigitosNumeroChave) return 0;
  return std::stoi(Digitos.substr(InicioNumeroChave, DigitosNumeroChave));
}

bool DocumentoDeNFeDistribuido(TSchemaDFe Schema) { return Schema == schresNFe || Schema == schprocNFe; }

bool DocumentoCompletoDFe(std::string_view Xml) { return Xml.find("<nfeProc") != std::string_view::npos; }

const TTipoManifestacaoDFe& ManifestacaoDFe(int Tipo) {
  for (const TTipoManifestacaoDFe& M : Manifestacoes)
    if (M.Tipo == Tipo) return M;
  throw std::invalid_argument("Tipo de manifestação desconhecido: " + std::to_string(Tipo));
}

bool ManifestacaoRegistrada(int StatusLote, int StatusEvento) {
  constexpr int LoteProcessado = 128;
  return StatusLote == LoteProcessado && (StatusEvento == 135 || StatusEvento == 136 || StatusEvento == 151 ||
                                          StatusEvento == 155 || StatusEvento == EventoJaRegistrado);
}

bool ChaveEventoDFeValida(std::string_view Digitos) { return DigitosEntre(Digitos, DigitosChaveEvento, DigitosChaveEvento); }

bool ChaveNFeRecebidaValida(std::string_view Digitos) { return DigitosEntre(Digitos, DigitosChaveNFe, DigitosChaveNFe); }

std::string MontaCaminhoXMLNFeRecebida(std::string_view PastaEntrada, std::string_view Chave) {
  return std::string(PastaEntrada) + "/Recebidas/" + ChaveSomenteDigitos(Chave) + "-nfe.xml";
}

std::string MontaCaminhoXMLEventoDFe(std::string_view PastaEntrada, std::string_view ChaveEvento) {
  return std::string(PastaEntrada) + "/Eventos/" + ChaveSomenteDigitos(ChaveEvento) + ".xml";
}
