#include "regras/exportacoes/ArquivosECF.h"

#include <vector>

#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"

using namespace SPEDFiscal;

namespace RegrasSpedFiscal {

namespace {

// The fields of one line, the empty one before the first "|" as field 1.
class TLinhaECF {
public:
  TLinhaECF(const std::string& Texto, const std::string& Arquivo, int Numero)
      : FTexto(Texto), FArquivo(Arquivo), FNumero(Numero) {
    for (size_t Inicio = 0;;) {
      const size_t Fim = Texto.find('|', Inicio);
      FCampos.push_back(Texto.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio));
      if (Fim == std::string::npos) break;
      Inicio = Fim + 1;
    }
  }
  // The register's code: the four characters after the first one.
  std::string Registro() const { return FTexto.size() >= 5 ? FTexto.substr(1, 4) : ""; }
  const std::string& Texto() const { return FTexto; }
  // Field N (1-based); a line without it raises, naming the file and line.
  const std::string& Campo(int N) const {
    if (N > static_cast<int>(FCampos.size()))
      throw EVEZuSPEDFiscalException("Arquivo " + FArquivo + ", linha " + std::to_string(FNumero) + ": o registro " +
                                     Registro() + " tem menos campos que o necessário.");
    return FCampos[static_cast<size_t>(N - 1)];
  }
  int Inteiro(int N) const { return static_cast<int>(StrToInteiro(Campo(N))); }
  Currency Valor(int N) const {
    try {
      return Currency::DeTexto(SubstituiTodos(Utf8::Apara(Campo(N)), ",", "."));
    } catch (const EConvertError&) {
      return Currency();
    }
  }
  TDecimal Quantidade(int N) const {
    try {
      return TDecimal::DeTexto(SubstituiTodos(Utf8::Apara(Campo(N)), ",", "."));
    } catch (const EConvertError&) {
      return TDecimal();
    }
  }
  // A document situation of the table ("00" to "08").
  TEFDCodSit Situacao(int N) const {
    const int S = Inteiro(N);
    if (S < csRegular || S > csRegimeEspecial)
      throw EVEZuSPEDFiscalException("Arquivo " + FArquivo + ", linha " + std::to_string(FNumero) +
                                     ": situação inválida \"" + Campo(N) + "\".");
    return static_cast<TEFDCodSit>(S);
  }
  // "ddmmyyyy".
  TDateTime Data(int N) const {
    const std::string& D = Campo(N);
    if (D.size() != 8 || !VerificaSomenteDigitos(D))
      throw EVEZuSPEDFiscalException("Arquivo " + FArquivo + ", linha " + std::to_string(FNumero) +
                                     ": data inválida \"" + D + "\".");
    return EncodeDate(std::stoi(D.substr(4, 4)), std::stoi(D.substr(2, 2)), std::stoi(D.substr(0, 2)));
  }

private:
  std::string FTexto, FArquivo;
  int FNumero;
  std::vector<std::string> FCampos;
};

// "030" is written "060"; the CFOP follows the situation.
std::string CstEcf(const std::string& Cst) { return Cst == "030" ? "060" : Cst; }
std::string CfopEcf(const std::string& Cst) { return Cst == "060" ? "5405" : "5102"; }

// The buyer's document when its check digits hold, else empty.
std::string CompradorEcf(const std::string& Documento) {
  if (Documento.size() == 11 && CpfConfere(Documento)) return Documento;
  if (Documento.size() == 14 && CnpjConfere(Documento)) return Documento;
  return "";
}

// The fields each register needs.
struct TCamposEcf {
  const char* Registro;
  int Campos;
};
constexpr TCamposEcf CamposEcf[] = {{"C400", 6}, {"C405", 8}, {"C420", 6}, {"C425", 6},
                                    {"C460", 11}, {"C470", 10}, {"C490", 9}};

void LinhaEcf(TPreenchimentoSpedFiscal& P, TBloco_C& C, const TLinhaECF& L) {
  const std::string R = L.Registro();
  for (const TCamposEcf& E : CamposEcf)
    if (R == E.Registro) L.Campo(E.Campos);
  if (R == "C400") {
    TRegistroC400& E = C.CriaRegistroC400();
    E.COD_MOD = L.Campo(3);
    E.ECF_MOD = L.Campo(4);
    E.ECF_FAB = L.Campo(5);
    E.ECF_CX = L.Campo(6);
  } else if (R == "C405") {
    TRegistroC405& Z = C.CriaRegistroC405();
    Z.DT_DOC = L.Data(3);
    Z.CRO = L.Inteiro(4);
    Z.CRZ = L.Inteiro(5);
    Z.NUM_COO_FIN = L.Inteiro(6);
    Z.GT_FIN = L.Valor(7);
    Z.VL_BRT = L.Valor(8);
    P.CancelamentoPendente = true;
  } else if (R == "C420") {
    if (L.Texto().compare(0, 10, "|C420|Can-") == 0) P.CancelamentoPendente = false;
    TRegistroC420& T = C.CriaRegistroC420();
    T.COD_TOT_PAR = L.Campo(3);
    T.VLR_ACUM_TOT = L.Valor(4);
    T.NR_TOT = L.Inteiro(5);
    T.DESCR_NR_TOT = L.Campo(6);
  } else if (R == "C425") {
    if (P.UfEmpresa() != "BA") return;
    TRegistroC425& I = C.CriaRegistroC425();
    I.COD_ITEM = L.Campo(3);
    I.QTD = L.Quantidade(4);
    I.UNID = TiraAcento(L.Campo(5));
    I.VL_ITEM = L.Valor(6);
    P.MarcaProduto(I.COD_ITEM, I.UNID);
    P.MarcaUnidade(I.UNID);
  } else if (R == "C460") {
    if (P.CancelamentoPendente) {
      TRegistroC420& T = C.CriaRegistroC420();
      T.COD_TOT_PAR = "Can-T";
      P.CancelamentoPendente = false;
    }
    TRegistroC460& D = C.CriaRegistroC460();
    D.COD_MOD = L.Campo(3);
    D.COD_SIT = L.Situacao(4);
    D.NUM_DOC = L.Campo(5);
    D.DT_DOC = L.Data(6);
    D.VL_DOC = L.Valor(7);
    D.CPF_CNPJ = CompradorEcf(L.Campo(10));
    D.NOM_ADQ = L.Campo(11);
  } else if (R == "C470") {
    if (!L.Quantidade(5).EhZero()) return;
    TRegistroC470& I = C.CriaRegistroC470();
    I.COD_ITEM = L.Campo(3);
    I.QTD = L.Quantidade(4);
    I.UNID = TiraAcento(L.Campo(6));
    I.VL_ITEM = L.Valor(7);
    I.CST_ICMS = CstEcf(L.Campo(8));
    I.CFOP = CfopEcf(I.CST_ICMS);
    I.ALIQ_ICMS = L.Valor(10);
    P.MarcaProduto(I.COD_ITEM, I.UNID);
    P.MarcaUnidade(I.UNID);
  } else if (R == "C490") {
    if (L.Texto().compare(6, 3, "090") == 0) return;
    TRegistroC490& T = C.CriaRegistroC490();
    T.CST_ICMS = CstEcf(L.Campo(3));
    T.CFOP = CfopEcf(T.CST_ICMS);
    T.ALIQ_ICMS = L.Valor(5);
    T.VL_OPR = L.Valor(6);
    T.VL_BC_ICMS = L.Valor(7);
    T.VL_ICMS = L.Valor(8);
    T.COD_OBS = L.Campo(9);
    P.SomaDebitoIcms(T.VL_ICMS);
  }
}

}  // namespace

void IncluiArquivoECF(TPreenchimentoSpedFiscal& Preenchimento, TBloco_C& BlocoC, const std::string& Nome,
                      const std::string& Texto, const std::function<void(int Linha, int Total)>& Linha) {
  std::vector<std::string> Linhas;
  for (size_t Inicio = 0; Inicio < Texto.size();) {
    size_t Fim = Texto.find('\n', Inicio);
    if (Fim == std::string::npos) Fim = Texto.size();
    std::string L = Texto.substr(Inicio, Fim - Inicio);
    if (!L.empty() && L.back() == '\r') L.pop_back();
    Linhas.push_back(std::move(L));
    Inicio = Fim + 1;
  }
  const int Total = static_cast<int>(Linhas.size());
  for (int N = 0; N < Total; ++N) {
    LinhaEcf(Preenchimento, BlocoC, TLinhaECF(Linhas[static_cast<size_t>(N)], Nome, N + 1));
    if (Linha) Linha(N + 1, Total);
  }
}

void IncluiArquivoECF(TPreenchimentoSpedFiscal& Preenchimento, TBloco_C& BlocoC, const std::string& Arquivo,
                      const std::function<void(int Linha, int Total)>& Linha) {
  Preenchimento.Andamento("Gerando Registros ECF\nArquivo: " + Arquivo);
  std::string Texto;
  LeTextoArquivo(Arquivo, Texto);
  IncluiArquivoECF(Preenchimento, BlocoC, Arquivo, Texto, Linha);
}

}  // namespace RegrasSpedFiscal
