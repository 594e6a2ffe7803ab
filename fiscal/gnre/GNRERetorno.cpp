/*
 * Reads saved guide files into a list of TGNRERetorno for printing. CarregaArquivoRetorno turns
 * the bytes into UTF-8 and passes them to LeXml or, split into lines, to LeTexto. Both add guides
 * through AdicionaGuia and never clear the list, so several files can be loaded one after another.
 * The XML path also turns codes into readable text, such as product and municipality names.
 */
#include "fiscal/gnre/GNRERetorno.h"

#include <fstream>
#include <sstream>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/gnre/LeituraGNRE.h"
#include "fiscal/gnre/VEZuGNRE.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/xml/DocumentoXml.h"

namespace {

struct TProduto {
  int Codigo;
  const char* Texto;
};

const TProduto Produtos[] = {
    {18, "Materiais de Construção, Acabamentos, Bricolagens ou Adornos"},
    {20, "Peças, Partes, Componentes, Acessórios e demais produtos para Autopropulsados"},
    {33, "Comércio Outros não especificados"},
    {34, "Indústria não especificados"},
    {41, "Ferramentas"},
    {64, "Lubrificantes"},
    {69, "Motocicletas e ciclomotores"},
    {84, "ICMS Complementar Conv. 110/2007"},
    {89, "Outros"},
    {90, "Peças, Partes e Acessórios para Veículos Automotores"},
};

std::string TextoProduto(int Codigo) {
  for (const TProduto& P : Produtos)
    if (P.Codigo == Codigo) return P.Texto;
  // A code outside the table is shown as its number, so 99 gives "99".
  return std::to_string(Codigo);
}

// A document cut from its 16-character block by its kind: 1 CPF (the last
// 11), 2 CNPJ (the last 14), 3 state registration (all 16).
std::string DocumentoPorTipo(std::string_view Linha, size_t Inicio, int Tipo) {
  switch (Tipo) {
    case 1: return Utf8::Apara(TrechoPosicional(Linha, Inicio + 5, 11));
    case 2: return Utf8::Apara(TrechoPosicional(Linha, Inicio + 2, 14));
    case 3: return Utf8::Apara(TrechoPosicional(Linha, Inicio, 16));
    default: return {};
  }
}

// A date of the guide in the short date format; empty when absent.
std::string LeDataCurta(TLeitor& Leitor, std::string_view Tag) {
  // Zero is taken as no date, so the field stays blank instead of showing the calendar's base day.
  const TDateTime Data = Leitor.LeCampo(ctData, Tag).DataHora();
  return Data == 0 ? std::string() : FormatDateTime("dd/mm/yyyy", Data);
}

std::string LeTextoXml(TLeitor& Leitor, std::string_view Tag) {
  return Leitor.LeCampo(ctTexto, Tag).Texto();
}

// Uses the same kinds as DocumentoPorTipo: 11 characters give 1, 14 give 2, and Outro covers the
// rest.
int TipoPorTamanho(const std::string& Documento, int Outro) {
  if (Documento.size() == 11) return 1;
  if (Documento.size() == 14) return 2;
  return Outro;
}

}  // namespace

TGuiasRetorno::TGuiasRetorno(TVEZuDFe& Dono) {
  // Only the type is checked; the owner is not kept.
  if (!dynamic_cast<TVEZuGNRE*>(&Dono)) throw EVEZuException("AOwner deve ser do tipo TGNRE.");
}

GuiaRetorno& TGuiasRetorno::AdicionaGuia() {
  // Each guide has its own allocation, so references to it stay valid as the list grows, until
  // Limpa.
  return *FItens.emplace_back(std::make_unique<GuiaRetorno>());
}

bool TGuiasRetorno::CarregaArquivoRetorno(const std::string& NomeArquivo) {
  std::ifstream Arquivo(NomeArquivo, std::ios::binary);
  if (!Arquivo) throw EInOutError("Não foi possível abrir o arquivo " + NomeArquivo);
  std::ostringstream Bytes;
  Bytes << Arquivo.rdbuf();
  std::string Texto = Bytes.str();
  // Must come before the layout test and the line split, since both readers expect UTF-8.
  Texto = DeclaraUtf8(Texto) ? SemDeclaracaoXml(Texto) : Windows1252ParaUtf8(Texto);
  // The match is literal, so the attribute must follow "guia " directly and use double quotes.
  if (Texto.find("guia versao=\"2.00\"") != std::string::npos) return LeXml(Texto);
  std::vector<std::string> Linhas;
  std::istringstream Fluxo(Texto);
  for (std::string Linha; std::getline(Fluxo, Linha);) {
    // getline removes only the line feed, so the carriage return of a Windows file is dropped
    // here.
    if (Linha.ends_with('\r')) Linha.pop_back();
    Linhas.push_back(Linha);
  }
  return LeTexto(Linhas);
}

bool TGuiasRetorno::LeTexto(const std::vector<std::string>& Linhas) {
  // Added before the lines are read, so the list gains a guide even when the result is false.
  TGNRERetorno& G = AdicionaGuia().GNRE();
  bool Lida = false;
  for (const std::string& Linha : Linhas) {
    if (Linha.starts_with('0')) {
      LeCabecalhoPosicional(Linha, G.InfoCabec);
      Lida = true;
    } else if (Linha.starts_with('1')) {
      LeGuiaPosicional(Linha, G);
      // Needs the document type, so it follows LeGuiaPosicional. A CNPJ in the block at 16 is cut
      // from 18, 14 characters long; a CPF from 21, 11 long.
      G.DocEmitente = DocumentoPorTipo(Linha, 16, G.TipoDocEmitente);
      G.DocDestinatario = DocumentoPorTipo(Linha, 224, G.TipoDocDestinatario);
      // The positional text is used as the name directly, without the IBGE lookup of the XML path.
      G.NomeMunicipioEmitente = G.MunicipioEmitente;
      G.NomeMunicipioDestinatario = G.MunicipioDestinatario;
      Lida = true;
    }
  }
  return Lida;
}

std::string TGuiasRetorno::NomeMunicipio(const std::string& Uf, const std::string& Codigo) const {
  const int CodigoUf = ObtemCodigoDaUf(Uf);
  // The guide carries the municipality without its state prefix: "SP" (35) and "50308" make
  // 3550308. Text that is not a number becomes 0.
  const int64_t Completo =
      TentaLeInteiro64(std::to_string(CodigoUf) + Utf8::Apara(Codigo)).value_or(0);
  // The state needs its own test, because a state code of 0 before "50308" would still parse as a
  // positive number. The upper limit keeps the cast to int exact.
  if (CodigoUf <= 0 || Completo <= 0 || Completo > INT32_MAX) return Codigo;
  const std::string Nome =
      BuscaMunicipioPorCodigoIbge(static_cast<int>(Completo), PathArquivoMunicipios).Municipio;
  return Nome.empty() ? Codigo : Nome;
}

bool TGuiasRetorno::LeXml(const std::string& Xml) {
  RecusaEntidadesDeclaradas(Xml);
  TLeitor Leitor;
  Leitor.Arquivo = SemPrefixoNs1(Xml);
  // Occurrences count from 1 and the first empty group ends the loop. LeCampo is given no group,
  // so what it reads depends on the groups extracted before it; keep each field beside its
  // ExtraiGrupo.
  for (int N = 1; !Leitor.ExtraiGrupo(1, "guia", "", N).empty(); ++N) {
    TGNRERetorno& G = AdicionaGuia().GNRE();
    G.SituacaoGuia = LeTextoXml(Leitor, "situacaoGuia");
    G.UFFavorecida = LeTextoXml(Leitor, "ufFavorecida");
    G.tipoGnre = LeTextoXml(Leitor, "tipoGnre");
    G.ValorGNRE = LeDinheiro(Leitor, "valorGNRE");
    G.DataLimitePagamento = LeDataCurta(Leitor, "dataLimitePagamento");
    // Passing through an integer drops leading zeros: "0012" becomes "12".
    G.IdentificadorGuia = std::to_string(Leitor.LeCampo(ctInteiro, "identificadorGuia").Inteiro());
    G.NumeroControle = LeTextoXml(Leitor, "nossoNumero");
    G.RepresentacaoNumerica = LeTextoXml(Leitor, "linhaDigitavel");
    G.CodigoBarras = LeTextoXml(Leitor, "codigoBarras");

    if (!Leitor.ExtraiGrupo(2, "contribuinteEmitente").empty()) {
      // The first identification present wins, in the order CNPJ, CPF, IE.
      G.DocEmitente = LeTextoXml(Leitor, "CNPJ");
      if (G.DocEmitente.empty()) G.DocEmitente = LeTextoXml(Leitor, "CPF");
      if (G.DocEmitente.empty()) G.DocEmitente = LeTextoXml(Leitor, "IE");
      G.RazaoSocialEmitente = LeTextoXml(Leitor, "razaoSocial");
      G.EnderecoEmitente = LeTextoXml(Leitor, "endereco");
      G.MunicipioEmitente = LeTextoXml(Leitor, "municipio");
      G.UFEmitente = LeTextoXml(Leitor, "uf");
      G.NomeMunicipioEmitente = NomeMunicipio(G.UFEmitente, G.MunicipioEmitente);
      G.CEPEmitente = LeTextoXml(Leitor, "cep");
      G.TelefoneEmitente = LeTextoXml(Leitor, "telefone");
      // Kind 3 is the fallback because the document may be a state registration.
      G.TipoDocEmitente = TipoPorTamanho(G.DocEmitente, 3);
    }

    if (!Leitor.ExtraiGrupo(2, "informacoesComplementares").empty())
      for (int I = 1; !Leitor.ExtraiGrupo(3, "informacao", "", I).empty(); ++I)
        G.InfoComplementares += LeTextoXml(Leitor, "informacao") + "\r\n";

    // Only item data follows, so a guide without items is finished here.
    if (Leitor.ExtraiGrupo(2, "itensGNRE").empty()) continue;
    // All items fill the same guide fields, so receita, due date and origin document end up as
    // those of the last item.
    for (int I = 1; !Leitor.ExtraiGrupo(3, "item", "", I).empty(); ++I) {
      G.CodReceita = static_cast<int>(Leitor.LeCampo(ctInteiro, "receita").Inteiro());
      G.DataVencimento = LeDataCurta(Leitor, "dataVencimento");
      G.NumDocOrigem = LeTextoXml(Leitor, "documentoOrigem");
      // 44 characters is the length of an electronic document's access key; only the document
      // number inside it is kept, without leading zeros.
      if (Utf8::Tamanho(G.NumDocOrigem) == 44)
        G.NumDocOrigem = std::to_string(ExtraiNumeroDaChave(G.NumDocOrigem));
      G.Convenio = LeTextoXml(Leitor, "convenio");
      const std::string Produto = LeTextoXml(Leitor, "produto");
      if (!Produto.empty())
        G.Produto = TextoProduto(static_cast<int>(TentaLeInteiro64(Produto).value_or(0)));
      if (!Leitor.ExtraiGrupo(4, "referencia").empty()) {
        G.PeriodoReferencia = LeTextoXml(Leitor, "periodo");
        // Month "05" and year "2024" give "052024".
        G.MesAnoReferencia = LeTextoXml(Leitor, "mes") + LeTextoXml(Leitor, "ano");
      }
      for (int V = 1; !Leitor.ExtraiGrupo(4, "valor", "", V).empty(); ++V) {
        const std::string Tipo = Leitor.LeAtributo("tipo", "valor");
        // Maps each type code to its field. A code outside the table matches nothing and is
        // ignored.
        const struct {
          const char* Tipo;
          Currency* Campo;
        } Tipos[] = {
            {"11", &G.valorTipo11}, {"12", &G.valorTipo12}, {"21", &G.ValorTotal},
            {"22", &G.valorTipo22}, {"31", &G.Multa},       {"32", &G.valorTipo32},
            {"41", &G.Juros},       {"42", &G.valorTipo42}, {"51", &G.AtualizacaoMonetaria},
            {"52", &G.valorTipo52}};
        for (const auto& T : Tipos)
          if (Tipo == T.Tipo) *T.Campo = LeDinheiro(Leitor, "valor");
      }
      // Types 11 and 12 are added: 100.00 and 20.00 give 120.00. If the sum is zero, the total of
      // type 21 stands in.
      G.ValorPrincipal = G.valorTipo11 + G.valorTipo12;
      if (G.ValorPrincipal == Currency()) G.ValorPrincipal = G.ValorTotal;
      if (!Leitor.ExtraiGrupo(4, "contribuinteDestinatario").empty()) {
        G.DocDestinatario = LeTextoXml(Leitor, "CNPJ");
        G.MunicipioDestinatario = LeTextoXml(Leitor, "municipio");
        // The lookup needs a state and none is read for the recipient, so the favoured UF serves.
        G.NomeMunicipioDestinatario = NomeMunicipio(G.UFFavorecida, G.MunicipioDestinatario);
        if (G.DocDestinatario.empty()) G.DocDestinatario = LeTextoXml(Leitor, "CPF");
        G.TipoDocDestinatario = TipoPorTamanho(G.DocDestinatario, 1);
      }
      if (!Leitor.ExtraiGrupo(4, "camposExtras").empty())
        for (int C = 1; !Leitor.ExtraiGrupo(5, "campoExtra", "", C).empty(); ++C) {
          const std::string Valor = LeTextoXml(Leitor, "valor");
          // A value already contained in the text is not repeated. An empty one is always found,
          // so it adds no blank line.
          if (G.InfoComplementares.find(Valor) == std::string::npos)
            G.InfoComplementares += "\r\n" + Valor;
        }
    }
  }
  return true;
}
