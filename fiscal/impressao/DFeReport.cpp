#include "fiscal/impressao/DFeReport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/os/Programa.h"

namespace {

std::string ComDelimitador(std::string Pasta) {
  if (!Pasta.empty() && Pasta.back() != '/') Pasta += '/';
  return Pasta;
}

}  // namespace

void TCasasDecimais::AtribuiqCom(int Valor) { FqCom = std::clamp(Valor, 0, 4); }
void TCasasDecimais::AtribuivUnCom(int Valor) { FvUnCom = std::clamp(Valor, 0, 10); }
void TCasasDecimais::AtribuiAliquota(int Valor) { FAliquota = std::clamp(Valor, 0, 4); }

namespace {

// A "," ahead of the digits groups thousands too.
std::string FormatoDaMascara(const std::string& Mascara) {
  const std::string Formato = Mascara.empty() ? ",0.00" : Mascara;
  return Formato.front() == ',' ? "#" + Formato : Formato;
}

}  // namespace

std::string FormataComMascara(double Valor, const std::string& Mascara) {
  return FormataNumero(FormatoDaMascara(Mascara), TValor::Real(Valor));
}

std::string FormataComMascara(const TDecimal& Valor, const std::string& Mascara) {
  return FormataNumero(FormatoDaMascara(Mascara), TValor::Decimal(Valor));
}

std::string MascaraDeCasas(int Casas) {
  if (Casas < 1) return "0";
  return ",0." + std::string(static_cast<size_t>(Casas), '0');
}

std::string MontaNomeArquivoPdf(const std::string& Pasta, const std::string& NomePadrao,
                                const std::string& NomeDocumento,
                                const std::string& ExtensaoPadrao) {
  const std::filesystem::path Nome(NomeDocumento.empty() ? NomePadrao : NomeDocumento);
  const std::string PastaFinal =
      Nome.has_parent_path() ? ComDelimitador(Nome.parent_path().string()) : ComDelimitador(Pasta);
  const std::string Extensao = Nome.has_extension() ? Nome.extension().string() : ExtensaoPadrao;
  return PastaFinal + Nome.stem().string() + Extensao;
}

void TVEZuDFeReport::AtribuiNomeDocumento(const std::string& Valor) {
  if (Valor == FNomeDocumento) return;
  const std::filesystem::path Caminho(Utf8::Apara(Valor));
  if (Caminho.has_parent_path()) FPathPDF = ComDelimitador(Caminho.parent_path().string());
  std::string Nome = Caminho.filename().string();
  if (Nome.empty()) return;
  if (!std::filesystem::path(Nome).has_extension()) Nome += ".pdf";
  FNomeDocumento = Nome;
}

void TVEZuDFeReport::AtribuiNumCopias(int Valor) {
  if (Valor >= 0) FNumCopias = Valor;
}

std::string TVEZuDFeReport::PegaPathPDF() {
  std::string Pasta = Utf8::Apara(FPathPDF);
  if (Pasta.empty()) Pasta = ComDelimitador(PastaDoPrograma()) + "pdf/";
  if (UsaSeparadorPathPDF) Pasta = ComDelimitador(AjustaPastaPDF(Pasta));
  return Pasta;
}

void TVEZuDFeReport::AtribuiPathPDF(const std::string& Valor) {
  if (Valor == FPathPDF) return;
  std::filesystem::path Caminho(Utf8::Apara(Valor));
  if (Caminho.has_extension()) {
    AtribuiNomeDocumento(Caminho.filename().string());
    Caminho = Caminho.parent_path();
  }
  const std::string Pasta = Caminho.string();
  if (!Pasta.empty()) FPathPDF = ComDelimitador(Pasta);
}

std::string TVEZuDFeReport::AjustaPastaPDF(const std::string& Pasta) { return Pasta; }

std::string TVEZuDFeReport::FormataQuantidade(double Valor, bool ForcaDecimais) const {
  if (ForcaDecimais || Valor != std::trunc(Valor)) {
    return FormataComMascara(Valor, CasasDecimais.Formato == tdetMascara
                                        ? CasasDecimais.MaskqCom
                                        : MascaraDeCasas(CasasDecimais.qCom()));
  }
  return std::to_string(static_cast<long long>(Valor));
}

std::string TVEZuDFeReport::FormataValorUnitario(const TDecimal& Valor) const {
  return FormataComMascara(Valor, CasasDecimais.Formato == tdetMascara
                                      ? CasasDecimais.MaskvUnCom
                                      : MascaraDeCasas(CasasDecimais.vUnCom()));
}

std::string TVEZuDFeReport::FormataAliquota(double Valor) const {
  return FormataComMascara(Valor, CasasDecimais.Formato == tdetMascara
                                      ? CasasDecimais.MaskAliquota
                                      : MascaraDeCasas(CasasDecimais.Aliquota()));
}
