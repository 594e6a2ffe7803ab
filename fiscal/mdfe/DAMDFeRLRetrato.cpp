/*
 * Lays out the portrait DAMDFE of one manifest: the constructor runs a fixed series of steps, each
 * adding its bands to RLMDFe and filling them with formatted data. What is known beforehand is set
 * while building, whereas the page count, the documents of each municipality and the print time
 * are filled in by handlers during printing. The order of the steps matters, because
 * MontaObservacao takes the first element as the header band and looks up two earlier bands by
 * name. The handlers hold this form and references to its elements, so the form must live until
 * the report is prepared.
 */
#include "fiscal/mdfe/DAMDFeRLRetrato.h"

#include <cctype>
#include <vector>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/impressao/DesenhoDFe.h"
#include "fiscal/mdfe/MDFe.h"
#include "fiscal/mdfe/MDFeDAMDFeClass.h"
#include "platform/base/Texto.h"
#include "platform/report/Unidades.h"

namespace MDFe {

namespace {

using namespace DesenhoDFe;
using Rel::TAlinhamento;

constexpr double Largura = 741;  // the A4 width inside margins of 7 mm
constexpr double Legenda = 6.5;  // caption size, points
constexpr TAlinhamento Centro = TAlinhamento::Centro;
constexpr Rel::TCor CorFaceBotao = Rel::Cor(0xF0, 0xF0, 0xF0);
constexpr const char* SeparadorColunas = "         ";

// Font sizes are in points; this lets the larger headings be sized in the units of the layout
// instead.
double Pixels(double Px) { return Rel::PontosDeUnidades(Px); }

// The 44 characters after the four-letter prefix of infMDFe.Id.
std::string ChaveDoId(const std::string& Id) { return Utf8::Copia(Id, 4, 44); }

// Each "&lt;BR&gt;", in any case, and each ";" a line break.
std::string QuebraObservacao(const std::string& Texto) {
  // Kept in lower case, since the comparison below folds only the characters of the text.
  static const std::string Marca = "&lt;br&gt;";
  const auto MarcaEm = [&Texto](size_t I) {
    if (Texto.size() - I < Marca.size()) return false;
    for (size_t J = 0; J < Marca.size(); ++J)
      if (std::tolower(static_cast<unsigned char>(Texto[I + J])) != Marca[J]) return false;
    return true;
  };
  std::string Resultado;
  for (size_t I = 0; I < Texto.size();) {
    // The mark is tested before the single semicolon because it contains two semicolons itself,
    // which would otherwise turn into breaks of their own. A semicolon moves the index by one and
    // gives one break; a whole mark moves it by ten and gives one break as well.
    if (MarcaEm(I)) {
      Resultado += '\n';
      I += Marca.size();
    } else {
      Resultado += Texto[I] == ';' ? '\n' : Texto[I];
      ++I;
    }
  }
  return Resultado;
}

// The documents of an unloading municipality as the list prints them.
std::vector<std::string> EntradasDocumentos(const TMDFe& M, const TinfMunDescargaCollectionItem& Mun) {
  // The entries are grouped by type in a fixed order: CT-e, CT, NF-e, NF, MDF-e. The electronic
  // types print their access key, while CT and NF print a tax number followed by series and
  // number, so series 1 and number 250 end the entry as "1-250". The labels are padded with blanks
  // to a common width.
  std::vector<std::string> Entradas;
  for (size_t I = 0; I < Mun.infCTe.Quantidade(); ++I)
    Entradas.push_back("CT-e          " + FormataChaveAcessoEspacada(Mun.infCTe.PegaItem(I).chCTe));
  for (size_t I = 0; I < Mun.infCT.Quantidade(); ++I) {
    // The tax number printed for a CT is that of the manifest's issuer, whereas an NF entry
    // further down prints the CNPJ it carries itself.
    const TinfCTCollectionItem& CT = Mun.infCT.PegaItem(I);
    Entradas.push_back("CT            " + FormataCnpjOuCpf(M.emit.CNPJCPF) + " - " +
                       std::to_string(CT.serie) + "-" + CT.nCT);
  }
  for (size_t I = 0; I < Mun.infNFe.Quantidade(); ++I)
    Entradas.push_back("NF-e          " + FormataChaveAcessoEspacada(Mun.infNFe.PegaItem(I).chNFe));
  for (size_t I = 0; I < Mun.infNF.Quantidade(); ++I) {
    const TinfNFCollectionItem& NF = Mun.infNF.PegaItem(I);
    Entradas.push_back("NF            " + FormataCnpjOuCpf(NF.CNPJ) + " - " + std::to_string(NF.serie) +
                       "-" + std::to_string(NF.nNF));
  }
  for (size_t I = 0; I < Mun.infMDFeTransp.Quantidade(); ++I)
    Entradas.push_back("MDF-e         " +
                       FormataChaveAcessoEspacada(Mun.infMDFeTransp.PegaItem(I).chMDFe));
  return Entradas;
}

// Even entries on the left, odd ones on the right, and a last blank line.
std::string LinhasDocumentos(const std::vector<std::string>& Entradas) {
  // Three entries give two lines of documents: entries 0 and 1 side by side, then entry 2 with
  // nothing to its right. The size test guards that missing partner, and an empty list gives just
  // the blank line.
  std::vector<std::string> Linhas;
  for (size_t I = 0; I < Entradas.size(); I += 2)
    Linhas.push_back(Entradas[I] + SeparadorColunas + (I + 1 < Entradas.size() ? Entradas[I + 1] : ""));
  Linhas.push_back(" ");
  return JuntaLinhas(Linhas);
}

// A framed cell with its caption above its value.
Rel::TRotulo& Celula(Rel::TContainer& Banda, const std::string& Nome, double X, double Y, double L, double A,
                     const std::string& Rotulo, const std::string& Valor, double Pontos = 9) {
  // The caption ends 12 units below the top and the value begins at 14, so a cell 45 high leaves
  // 30 for its value. The label returned is the value's, not the caption's.
  Caixa(Banda, X, Y, L, A);
  Texto(Banda, "", X + 3, Y + 2, L - 6, 10, Rotulo, Legenda, true);
  return Texto(Banda, Nome, X + 3, Y + 14, L - 6, A - 15, Valor, Pontos, false, Centro);
}

}  // namespace

TfrlDAMDFeRLRetrato::TfrlDAMDFeRLRetrato(const TMDFe& MDFe, const TVEZuMDFeDAMDFeClass& DAMDFe,
                                         const std::string& EnderecoConsulta)
    : TfrlDAMDFeRL(MDFe, DAMDFe) {
  RLMDFe.Titulo = "Manifesto Eletrônico de Documentos Fiscais - MDF-e";
  TDFeReportFortes::ConfiguraMargens(RLMDFe, FDAMDFe);
  MontaDadosManifesto();
  MontaModalETotais(EnderecoConsulta);
  MontaRodoviario();
  MontaAquaviario();
  MontaDocumentos();
  MontaObservacao();
}

void TfrlDAMDFeRLRetrato::MontaDadosManifesto() {
  Rel::TBanda& B = RLMDFe.AdicionaBanda(Rel::TTipoBanda::CabecalhoPagina, "rlb_1_DadosManifesto", 187);
  const Temit& E = FMDFe.emit;
  const TenderEmit& End = E.enderEmit;

  Caixa(B, 0, 0, 330, 140);
  Rel::TRotulo& Nome = Texto(B, "rllRazaoSocial", 4, 4, 322, 20, E.xNome, Pixels(13), true);
  Rel::TImagem& Logo = B.Adiciona<Rel::TImagem>("rliLogo", 4, 28, 100, 108);
  Logo.Escalonada = true;
  Logo.Centralizada = true;
  // The first address line is street, district, number. An empty district and a number of "0" are
  // left out, so "Rua A" with district "Centro" and number "0" prints as "Rua A, Centro".
  std::string Linha1 = End.xLgr;
  if (!End.xBairro.empty()) Linha1 += ", " + End.xBairro;
  if (End.nro != "0") Linha1 += ", " + End.nro;
  std::vector<std::string> Linhas{Linha1};
  if (!End.xCpl.empty()) Linhas.push_back(End.xCpl);
  Linhas.push_back(End.xMun + " - " + End.UF + "   CEP: " + FormataCepNumerico(End.CEP));
  // The document is told apart by its count of digits without punctuation: a CPF has 11, so more
  // than that is captioned as a CNPJ.
  Linhas.push_back((SomenteDigitos(E.CNPJCPF).size() > 11 ? "CNPJ: " : "CPF: ") +
                   FormataCnpjOuCpf(E.CNPJCPF) + "   IE: " + E.IE);
  Linhas.push_back("TEL.: " + FormataTelefonePorTamanho(End.fone, ""));
  Linhas.push_back(FDAMDFe.Site + "  " + FDAMDFe.Email);
  Rel::TMemo& Dados = Memo(B, "rlmDadosEmitente", 108, 28, 218, 108, JuntaLinhas(Linhas), 7.5);
  // Without a logo the issuer data moves left from 108 to 4 and widens from 218 to 322, using the
  // space reserved for the picture and lining up with the name above.
  if (!TDFeReportFortes::CarregaLogo(Logo, FDAMDFe.Logo)) {
    Dados.Esquerda = Nome.Esquerda;
    Dados.Largura = Nome.Largura;
  }
  // The expanded logo stands in for the company name and the issuer data, so both are hidden.
  // AplicaConfigExpandeLogo comes after the four assignments because they would overwrite any
  // position or size it sets.
  if (FDAMDFe.ExpandeLogoMarca) {
    Logo.Topo = 3;
    Logo.Esquerda = 2;
    Logo.Altura = 163;
    Logo.Largura = 317;
    TDFeReportFortes::AplicaConfigExpandeLogo(Logo, FDAMDFe.ExpandeLogoMarcaConfig);
    Nome.Visivel = false;
    Dados.Visivel = false;
  }

  Caixa(B, 334, 0, 240, 140);
  Texto(B, "rllDAMDFE", 334, 12, 240, 24, "DAMDFE", Pixels(16), true, Centro);
  Memo(B, "rllDocumentoAuxiliar", 344, 44, 220, 40,
       "Documento Auxiliar de Manifesto Eletrônico de Documentos Fiscais", 8, false, Centro);

  Rel::TCodigoBarras& QR = B.Adiciona<Rel::TCodigoBarras>("rliQRCode", 578, 2, 162, 136);
  QR.Tipo = Rel::TTipoCodigoBarras::QRCode;
  QR.ZonaSilenciosa = 1;
  // Trimmed first, so that a text of blanks alone counts as empty and hides the code instead of
  // encoding nothing useful.
  QR.Texto = Utf8::Apara(FMDFe.infMDFeSupl.qrCodMDFe);
  QR.Visivel = !QR.Texto.empty();

  const TIde& Ide = FMDFe.ide;
  // Pads the series to three digits: 5 becomes "005", 42 becomes "042" and 123 stays as it is.
  const std::string Serie = std::string(Ide.serie < 10 ? "00" : Ide.serie < 100 ? "0" : "") +
                            std::to_string(Ide.serie);
  double X = 0;
  // The cells are placed side by side in this order, each starting where the previous one ends.
  // Their widths add up to 741, the full width, so widening one means narrowing another. The entry
  // with an empty name marks the page counter, whose value cannot be known while the form is being
  // built.
  const struct {
    const char* Nome;
    double L;
    const char* Rotulo;
    std::string Valor;
  } Celulas[] = {
      {"rllModelo", 60, "MODELO", Ide.mod},
      {"rllSerie", 60, "SÉRIE", Serie},
      {"rllNumero", 110, "NÚMERO", FormataNumeroDocumentoFiscal(std::to_string(Ide.nMDF))},
      {"", 70, "FOLHA", ""},
      {"rllEmissao", 201, "DATA E HORA DE EMISSÃO", DataHora(Ide.dhEmi)},
      {"rllUFCarrega", 120, "UF Carrega", Ide.UFIni},
      {"rllUFDescarrega", 120, "UF Descar.", Ide.UFFim},
  };
  for (const auto& C : Celulas) {
    if (*C.Nome) {
      Celula(B, C.Nome, X, 142, C.L, 45, C.Rotulo, C.Valor, 10);
    } else {
      Caixa(B, X, 142, C.L, 45);
      Texto(B, "", X + 3, 144, C.L - 6, 10, C.Rotulo, Legenda, true);
      auto& Folha = B.Adiciona<Rel::TInfoSistema>("rlsFolha", X + 3, 156, C.L - 6, 29);
      Folha.Info = Rel::TTipoInfo::PaginaDeTotal;
      Folha.Fonte.Tamanho = 10;
      Folha.Alinhamento = Centro;
      // Called with the page numbers during printing; page 3 of 12 prints as "03/12", and numbers
      // of three digits are left unpadded.
      Folha.Formata = [](const Rel::TInfoPagina& P) {
        const auto DoisDigitos = [](int N) { return (N < 10 ? "0" : "") + std::to_string(N); };
        return DoisDigitos(P.Pagina) + "/" + DoisDigitos(P.TotalPaginas);
      };
    }
    X += C.L;
  }
}

void TfrlDAMDFeRLRetrato::MontaModalETotais(const std::string& EnderecoConsulta) {
  Rel::TBanda& B = RLMDFe.AdicionaBanda(Rel::TTipoBanda::CabecalhoPagina, "rlb_2", 128);
  const TIde& Ide = FMDFe.ide;
  const Ttot& Tot = FMDFe.tot;
  // Indexed directly by Ide.modal, so the order here must follow the values of the enumerators,
  // and a further modal would need an entry of its own.
  const char* Modais[] = {"MODAL RODOVIÁRIO DE CARGA", "MODAL AÉREO DE CARGA", "MODAL AQUAVIÁRIO DE CARGA",
                          "MODAL FERROVIÁRIO DE CARGA"};
  Caixa(B, 0, 0, 370, 128);
  Texto(B, "rllModal", 0, 4, 370, 18, Modais[Ide.modal], 11, true, Centro);
  Celula(B, "rllqCTe", 0, 24, 120, 40, "QTDE CT-e", std::to_string(Tot.qCTe));
  // One cell serves two counts: when the manifest carries other manifests their number is shown,
  // and the NF-e count is then not printed.
  if (Tot.qMDFe > 0)
    Celula(B, "rllqNFe", 120, 24, 120, 40, "QTDE MDF-e", std::to_string(Tot.qMDFe));
  else
    Celula(B, "rllqNFe", 120, 24, 120, 40, "QTDE NF-e", std::to_string(Tot.qNFe));
  Celula(B, "rllPesoTotal", 240, 24, 130, 40,
         Tot.cUnid == cu02 ? "PESO TOTAL (Ton)" : "PESO TOTAL (Kg)", FormataComMascara(Tot.qCarga, ",0.0000"));
  Texto(B, "", 4, 70, 362, 10, "Consulte em:", Legenda, true);
  Memo(B, "rllConsulta", 4, 82, 362, 42, EnderecoConsulta, 8);

  // The same key feeds the barcode as it stands and the readable line below it with spaces added.
  const std::string Chave = ChaveDoId(FMDFe.infMDFe.ID);
  Caixa(B, 372, 0, 369, 128);
  Texto(B, "", 376, 2, 200, 10, "Controle do Fisco", Legenda, true);
  Rel::TCodigoBarras& Barras = B.Adiciona<Rel::TCodigoBarras>("rlbCodigoBarras", 380, 14, 355, 40);
  Barras.Tipo = Rel::TTipoCodigoBarras::Code128;
  Barras.Texto = Chave;
  Barras.MargemEsquerda = Barras.MargemDireita = 12;  // the quiet zone inside the frame
  Texto(B, "", 376, 56, 200, 10, "Chave de acesso", Legenda, true);
  Texto(B, "rllChave", 376, 68, 361, 14, FormataChaveAcessoEspacada(Chave), 9, true, Centro);
  Texto(B, "", 376, 86, 300, 10, "Protocolo de autorização de uso", Legenda, true);
  // This black box reaches 4 units beyond the protocol memo on the left and right and 2 above and
  // below, so it frames the contingency notice. It stays hidden unless that notice is printed.
  Rel::TCaixa& Contingencia = Caixa(B, 372, 98, 369, 30);
  Contingencia.CorFundo = Rel::clPreto;
  Contingencia.Visivel = false;
  Rel::TMemo& Protocolo = Memo(B, "rlmProtocolo", 376, 100, 361, 26, "", 8, true, Centro);
  Protocolo.CorFundo = Rel::clBranco;

  const TProcMDFe& Proc = FMDFe.procMDFe;
  // A receipt time of 0 means that none is recorded, and the date is then left blank instead of
  // being printed as the zero date.
  const auto LinhaProtocolo = [&Proc] {
    return Proc.nProt + "   " + (Proc.dhRecbto == 0 ? std::string() : DataHora(Proc.dhRecbto));
  };
  // There are three outcomes. Outside normal emission, a manifest that has a protocol number
  // prints it, and one that has none prints the contingency notice in light text on black. Under
  // normal emission a protocol given in the settings takes precedence over the manifest's own,
  // which may still be empty.
  if (Ide.tpEmis != teNormal) {
    if (!Proc.nProt.empty()) {
      Protocolo.Texto = LinhaProtocolo();
    } else {
      Contingencia.Visivel = true;
      Protocolo.CorFundo = Rel::clPreto;
      Protocolo.Fonte.Cor = CorFaceBotao;
      Protocolo.Texto =
          "EMISSÃO EM CONTINGÊNCIA. Obrigatória a autorização em 168 horas após esta Emissão (" +
          FormatDateTime("dd/mm/yyyy hh:nn", Ide.dhEmi) + ")";
    }
  } else {
    Protocolo.Texto = !FDAMDFe.Protocolo.empty() ? FDAMDFe.Protocolo : LinhaProtocolo();
  }
}

void TfrlDAMDFeRLRetrato::MontaRodoviario() {
  const bool Rodoviario = FMDFe.ide.modal == mtRodoviario;
  // The band is added for the other modals too, hidden and with height 0, because MontaObservacao
  // looks it up by name and reads it without a null test. The early return must therefore stay
  // below this step.
  Rel::TBanda& B =
      RLMDFe.AdicionaBanda(Rel::TTipoBanda::CabecalhoPagina, "rlb_2_Rodo", Rodoviario ? 208 : 0);
  B.Visivel = Rodoviario;
  if (!Rodoviario) return;
  const Trodo& Rodo = FMDFe.rodo;

  std::vector<std::string> Placas, RNTRC, Cpfs, Nomes, Responsaveis, Fornecedores, Comprovantes, Seguradoras,
      Apolices;
  // The RNTRC of the vehicle's own prop comes first. Without one, the general RNTRC of the road
  // group is used, which is read from infANTT from layout version 3 on and directly from rodo
  // before that.
  const auto RntrcDoVeiculo = [&](const Tprop& Prop) {
    if (!Prop.RNTRC.empty()) return Prop.RNTRC;
    return FMDFe.infMDFe.Versao >= 3 ? Rodo.infANTT.RNTRC : Rodo.RNTRC;
  };
  // Each vehicle adds one entry to both lists, the traction vehicle first and the trailers after
  // it, so that a plate and its RNTRC have the same index.
  Placas.push_back(FormataPlaca(Rodo.veicTracao.placa) + " - " + Rodo.veicTracao.UF);
  RNTRC.push_back(RntrcDoVeiculo(Rodo.veicTracao.prop));
  for (size_t I = 0; I < Rodo.veicReboque.Quantidade(); ++I) {
    const TveicReboqueCollectionItem& R = Rodo.veicReboque.PegaItem(I);
    Placas.push_back(FormataPlaca(R.placa) + " - " + R.UF);
    RNTRC.push_back(RntrcDoVeiculo(R.prop));
  }
  for (size_t I = 0; I < Rodo.veicTracao.condutor.Quantidade(); ++I) {
    Cpfs.push_back(FormataCpfPreenchido(Rodo.veicTracao.condutor.PegaItem(I).CPF));
    Nomes.push_back(Rodo.veicTracao.condutor.PegaItem(I).xNome);
  }
  // The toll vouchers can sit in two places. Those directly under valePed win, and the list inside
  // infANTT is read only when the first is empty; the two are never merged.
  const TdispCollection& Vales =
      Rodo.valePed.disp.Quantidade() > 0 ? Rodo.valePed.disp : Rodo.infANTT.valePed.disp;
  for (size_t I = 0; I < Vales.Quantidade(); ++I) {
    const TdispCollectionItem& V = Vales.PegaItem(I);
    Responsaveis.push_back(FormataCnpjPreenchido(V.CNPJPg));
    Fornecedores.push_back(FormataCnpjPreenchido(V.CNPJForn));
    Comprovantes.push_back(V.nCompra);
  }
  for (size_t I = 0; I < FMDFe.seg.Quantidade(); ++I) {
    Seguradoras.push_back(FMDFe.seg.PegaItem(I).xSeg);
    Apolices.push_back(FMDFe.seg.PegaItem(I).nApol);
  }
  // The first insurance entry alone decides the responsible party shown, although the insurers and
  // policies of all entries are listed below it. The count is tested so that item 0 is not
  // requested from an empty list.
  const std::string Responsavel =
      FMDFe.seg.Quantidade() > 0 ? DescreveResponsavelSeguroMDFe(FMDFe.seg.PegaItem(0).respSeg) : "";

  // The frames fill the 208 units of the band: vehicle and driver end at 98, the toll frame runs
  // from 100 to 152 and the insurance frame from 154 to 208. Enlarging one means moving those
  // below it and raising the height of the band.
  Caixa(B, 0, 0, 370, 98);
  Texto(B, "", 4, 2, 200, 12, "Veículo", 8, true);
  Texto(B, "", 4, 16, 170, 10, "Placa", Legenda, true);
  Texto(B, "", 185, 16, 180, 10, "RNTRC", Legenda, true);
  Memo(B, "rlmPlaca", 4, 28, 176, 68, JuntaLinhas(Placas));
  Memo(B, "rlmRNTRC", 185, 28, 181, 68, JuntaLinhas(RNTRC));

  Caixa(B, 372, 0, 369, 98);
  Texto(B, "", 376, 2, 200, 12, "Condutor", 8, true);
  Texto(B, "", 376, 16, 100, 10, "CPF", Legenda, true);
  Texto(B, "", 485, 16, 250, 10, "Nome", Legenda, true);
  Memo(B, "rlmCPF", 376, 28, 105, 68, JuntaLinhas(Cpfs));
  Memo(B, "rlmCondutor", 485, 28, 252, 68, JuntaLinhas(Nomes));

  Caixa(B, 0, 100, 741, 52);
  Texto(B, "", 4, 102, 200, 12, "Vale Pedágio", 8, true);
  Texto(B, "", 4, 116, 240, 10, "Responsável CNPJ", Legenda, true);
  Texto(B, "", 250, 116, 240, 10, "Fornecedor CNPJ", Legenda, true);
  Texto(B, "", 500, 116, 237, 10, "N. Comprovante", Legenda, true);
  Memo(B, "rlmRespCNPJ", 4, 127, 242, 24, JuntaLinhas(Responsaveis));
  Memo(B, "rlmFornCNPJ", 250, 127, 246, 24, JuntaLinhas(Fornecedores));
  Memo(B, "rlmNumComprovante", 500, 127, 237, 24, JuntaLinhas(Comprovantes));

  Caixa(B, 0, 154, 741, 54);
  Texto(B, "", 4, 156, 160, 12, "Responsável pelo Seguro - ", 8, true);
  Texto(B, "rllResponsavelSeguro", 164, 156, 300, 12, Responsavel, 8, true);
  Texto(B, "", 4, 170, 360, 10, "Nome da Seguradora", Legenda, true);
  Texto(B, "", 376, 170, 360, 10, "Número da Apólice", Legenda, true);
  Memo(B, "rlmSeguradora", 4, 181, 366, 26, JuntaLinhas(Seguradoras));
  Memo(B, "rlmApolice", 376, 181, 361, 26, JuntaLinhas(Apolices));
}

void TfrlDAMDFeRLRetrato::MontaAquaviario() {
  const TModalTransporteMDFe Modal = FMDFe.ide.modal;
  // The air and rail bands get a height for their own modal but no content, and both stay hidden
  // whatever the modal. The water band is added between them and is visible only for its own
  // modal.
  RLMDFe.AdicionaBanda(Rel::TTipoBanda::CabecalhoPagina, "rlb_3_Aereo", Modal == mtAereo ? 54 : 0).Visivel =
      false;
  const bool Aquaviario = Modal == mtAquaviario;
  Rel::TBanda& B =
      RLMDFe.AdicionaBanda(Rel::TTipoBanda::CabecalhoPagina, "rlb_4_Aquav", Aquaviario ? 121 : 0);
  B.Visivel = Aquaviario;
  RLMDFe.AdicionaBanda(Rel::TTipoBanda::CabecalhoPagina, "rlb_5_Ferrov", Modal == mtFerroviario ? 60 : 0)
      .Visivel = false;
  if (!Aquaviario) return;
  const Taquav& Aquav = FMDFe.aquav;
  // Loading and unloading terminals are gathered in separate loops because their counts may
  // differ. Within each pair of lists, code and name are added together and so share an index.
  std::vector<std::string> CodCarreg, NomeCarreg, CodDescarreg, NomeDescarreg;
  for (size_t I = 0; I < Aquav.infTermCarreg.Quantidade(); ++I) {
    CodCarreg.push_back(Aquav.infTermCarreg.PegaItem(I).cTermCarreg);
    NomeCarreg.push_back(Aquav.infTermCarreg.PegaItem(I).xTermCarreg);
  }
  for (size_t I = 0; I < Aquav.infTermDescarreg.Quantidade(); ++I) {
    CodDescarreg.push_back(Aquav.infTermDescarreg.PegaItem(I).cTermDescarreg);
    NomeDescarreg.push_back(Aquav.infTermDescarreg.PegaItem(I).xTermDescarreg);
  }
  Caixa(B, 0, 0, 741, 121);
  Celula(B, "rllCodEmbar", 0, 0, 200, 34, "Código da Embarcação", Aquav.cEmbar);
  Celula(B, "rllNomeEmbar", 200, 0, 541, 34, "Nome da Embarcação", Aquav.xEmbar);
  Texto(B, "", 4, 38, 80, 10, "Código", Legenda, true);
  Texto(B, "", 90, 38, 276, 10, "Nome do Terminal de Carregamento", Legenda, true);
  Texto(B, "", 376, 38, 80, 10, "Código", Legenda, true);
  Texto(B, "", 462, 38, 276, 10, "Nome do Terminal de Descarregamento", Legenda, true);
  Memo(B, "rlmCodCarreg", 4, 50, 84, 70, JuntaLinhas(CodCarreg));
  Memo(B, "rlmNomeCarreg", 90, 50, 278, 70, JuntaLinhas(NomeCarreg));
  Memo(B, "rlmCodDescarreg", 376, 50, 84, 70, JuntaLinhas(CodDescarreg));
  Memo(B, "rlmNomeDescarreg", 462, 50, 276, 70, JuntaLinhas(NomeDescarreg));
}

void TfrlDAMDFeRLRetrato::MontaDocumentos() {
  // A single option governs the whole list: the column titles and the detail rows are shown or
  // hidden together, while both are built either way.
  const bool Relacao = FDAMDFe.ImprimeDadosExtras.count(deRelacaoDFe) > 0;
  Rel::TBanda& Titulos =
      RLMDFe.AdicionaBanda(Rel::TTipoBanda::CabecalhoColuna, "rlb_7_Documentos_Titulos", 46);
  Titulos.Visivel = Relacao;
  Caixa(Titulos, 0, 0, Largura, 46);
  Texto(Titulos, "", 0, 3, Largura, 14, "Relação dos Documentos Fiscais Eletrônicos", 9, true, Centro);
  // The titles appear twice, once for each half of the width, because LinhasDocumentos puts two
  // documents on a line.
  const struct {
    double X;
    const char* Tipo;
  } Colunas[] = {{4, "Tp. Doc."}, {376, "Tp Doc."}};
  for (const auto& C : Colunas) {
    Texto(Titulos, "", C.X, 28, 70, 12, C.Tipo, Legenda, true);
    Texto(Titulos, "", C.X + 70, 28, 150, 12, "CNPJ/CPF Emitente", Legenda, true);
    Texto(Titulos, "", C.X + 220, 28, 140, 12, "Série/Nro. Documento", Legenda, true);
  }

  Rel::TSubDetalhe& Sub = RLMDFe.AdicionaSubDetalhe("subItens");
  Sub.Visivel = Relacao;
  const TinfMunDescargaCollection& Municipios = FMDFe.infDoc.infMunDescarga;
  // One record is one unloading municipality. The count is read from the manifest when the report
  // asks for it, so the manifest has to be alive at that time.
  Sub.Registros = [&Municipios] { return static_cast<int>(Municipios.Quantidade()); };
  Rel::TBanda& Itens = Sub.AdicionaBanda(Rel::TTipoBanda::Detalhe, "rlbItens", 32);
  // The number of documents varies by municipality, so the band and its memo grow with the text,
  // and a list too long for the rest of the page may continue on the next.
  Itens.AutoTamanho = true;
  Itens.PodeDividir = true;
  Rel::TRotulo& Municipio = Texto(Itens, "rllMunicipio", 4, 2, 733, 14, "", 8, true);
  Municipio.Visivel = FDAMDFe.ExibirMunicipioDescarregamento;
  // The list starts at 18, below the municipality name, or moves up to 2 when the name is not
  // shown.
  Rel::TMemo& Chaves = Memo(Itens, "rlmChave1", 0, Municipio.Visivel ? 18 : 2, Largura, 12, "", 7);
  Chaves.AutoTamanho = true;
  Rel::TSubDetalhe* Nivel = &Sub;
  // Runs before each detail band is printed and refills the same two elements for the current
  // record. The record number goes to PegaItem unchanged, so it is taken to count from 0.
  Itens.AntesDeImprimir = [this, Nivel, &Municipio, &Chaves](Rel::TBanda&, bool&) {
    const TinfMunDescargaCollectionItem& Mun =
        FMDFe.infDoc.infMunDescarga.PegaItem(static_cast<size_t>(Nivel->RegistroAtual()));
    Municipio.Texto = "Município de Descarregamento: " + Mun.xMunDescarga + " ";
    Chaves.Texto = LinhasDocumentos(EntradasDocumentos(FMDFe, Mun));
  };
}

void TfrlDAMDFeRLRetrato::MontaObservacao() {
  Rel::TBanda& B = RLMDFe.AdicionaBanda(Rel::TTipoBanda::RodapePagina, "rlb_6_Observacao", 152);
  Caixa(B, 0, 0, Largura, 136);
  Texto(B, "", 4, 2, 200, 12, "Observação", 8, true);
  Memo(B, "rlmObservacao", 4, 14, 733, 56, QuebraObservacao(FMDFe.infAdic.infCpl), 8);
  Rel::TRotulo& Msg1 = Texto(B, "rllMsg1", 0, 70, Largura, 32, "", Pixels(27), true, Centro);
  Rel::TRotulo& Msg2 = Texto(B, "rllMsg2", 0, 102, Largura, 32, "", Pixels(27), true, Centro);
  const TProcMDFe& Proc = FMDFe.procMDFe;
  // A status below 1 means that no answer has been recorded. The notice then takes the first
  // message line, which otherwise carries the homologation warning, and the second line stays
  // empty.
  if (Proc.cStat < 1) {
    Msg1.Texto = "MDF-E NÃO ENVIADO PARA SEFAZ";
  } else {
    if (FMDFe.ide.tpAmb == taHomologacao) Msg1.Texto = "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
    // These tests run in sequence and a later match replaces an earlier one: status 100 with both
    // Cancelada and Encerrado set ends as "MDF-e ENCERRADO". Status 100 with neither set leaves
    // the line empty and hidden, and a status other than 100, 101 and 110 shows the reason in
    // xMotivo.
    if (Proc.cStat == 101 || FDAMDFe.Cancelada) Msg2.Texto = "MDF-e CANCELADO";
    if (Proc.cStat == 100 && FDAMDFe.Encerrado) Msg2.Texto = "MDF-e ENCERRADO";
    if (Proc.cStat == 110) Msg2.Texto = "MDF-e DENEGADO";
    if (Proc.cStat != 100 && Proc.cStat != 101 && Proc.cStat != 110) Msg2.Texto = Proc.xMotivo;
  }
  Msg1.Visivel = !Msg1.Texto.empty();
  Msg2.Visivel = !Msg2.Texto.empty();
  Rel::TRotulo& Impressao = Texto(B, "rllDataHoraImpressao", 4, 138, 480, 12, "", 7);
  Texto(B, "rllSistema", 400, 138, 337, 12, FDAMDFe.Sistema, 7, false, TAlinhamento::Direita);
  // The clock is read when the footer is printed, not when the form is built. The user name is
  // added only if there is one.
  B.AntesDeImprimir = [this, &Impressao](Rel::TBanda&, bool&) {
    Impressao.Texto = "DATA / HORA DA IMPRESSÃO: " + DataHora(Now()) +
                      (FDAMDFe.Usuario.empty() ? std::string() : " - " + FDAMDFe.Usuario);
  };

  // The footer on the first page only: once printed, later pages keep no
  // room for it.
  B.DepoisDeImprimir = [](Rel::TBanda& Rodape) { Rodape.Visivel = false; };

  // The modal, totals and road bands on the first page only.
  Rel::TBanda* Modal = nullptr;
  Rel::TBanda* Rodo = nullptr;
  // An element may have no band, so the pointer is tested before the name. Both bands must be
  // found, as the pointers are used below without a null test: renaming either band, or running
  // this step before those that add them, would break the lookup.
  for (const auto& E : RLMDFe.Elementos()) {
    if (E.Banda && E.Banda->Nome == "rlb_2") Modal = E.Banda.get();
    if (E.Banda && E.Banda->Nome == "rlb_2_Rodo") Rodo = E.Banda.get();
  }
  // Saved now because the handler below overwrites the flag. Read from the band later, it would
  // already be false once a second page had been started.
  const bool Rodoviario = Rodo->Visivel;
  // The handler hangs on the header that MontaDadosManifesto adds first. It is printed ahead of
  // the other two bands, so the visibility set here already applies to them on the same page.
  RLMDFe.Elementos().front().Banda->AntesDeImprimir = [this, Modal, Rodo, Rodoviario](Rel::TBanda&, bool&) {
    const bool Primeira = RLMDFe.PaginaAtual() == 1;
    Modal->Visivel = Primeira;
    Rodo->Visivel = Primeira && Rodoviario;
  };
}

}  // namespace MDFe
