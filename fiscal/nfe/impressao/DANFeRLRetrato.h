#pragma once
// The A4 portrait DANFE: receipt stub, emitter and key, recipient, pickup and
// delivery places, invoice, duplicatas and payments, tax totals, carrier and
// volumes, the product table, ISSQN and the additional data with its
// continuation. Rows of the boxes are AltLinhaComun high.
#include <memory>
#include <string>
#include <vector>

#include "fiscal/nfe/impressao/DANFeRL.h"

struct TLocal;

class TfrlDANFeRLRetrato : public TfrlDANFeRL {
public:
  TfrlDANFeRLRetrato(TVEZuNFeDANFeRL& Componente, const TNFe& NFe);

  static std::unique_ptr<TfrlDANFeRL> Cria(TVEZuNFeDANFeRL& Componente, const TNFe& NFe);

  static constexpr int MaximoDuplicatas = 60;
  static constexpr int MaximoPagamentos = 16;

  int ItemAtual = 0;
  std::string TextoRecebemosDe;

  // Rows of 4 cells for Celulas cells: the box height and its band's.
  static void CalculaAlturaQuadro(int Celulas, double& AlturaQuadro, double& AlturaBanda);

private:
  // A cell of a box: its caption and value on a row counted from 0.
  struct TCelula {
    Rel::TRotulo* Titulo;
    Rel::TRotulo* Valor;
    int Linha;
  };
  // A divider from the top of a row down Linhas rows, or a row line.
  struct TDivisor {
    Rel::TLinha* Linha;
    int De, Linhas;
  };
  struct TQuadro {
    Rel::TCaixa* Caixa = nullptr;
    std::vector<TCelula> Celulas;
    std::vector<TDivisor> Divisores;
  };
  TQuadro FEmitente, FDestinatario, FRetirada, FEntrega, FFatura, FImposto, FTransp, FISSQN;

  void CriaCanhoto();
  void CriaCanhotoBarra();
  void CriaEmitente();
  void CriaDestinatario();
  void CriaLocal(TQuadro& Quadro, const std::string& Banda, const std::string& Prefixo,
                 const std::string& Titulo);
  void CriaFaturaReal();
  void CriaDuplicatas();
  void CriaPagamentos();
  void CriaImposto();
  void CriaTransporte();
  void CriaAvisos();
  void CriaCabecalhoItens();
  void CriaItens();
  void CriaContinuacao();
  void CriaISSQN();
  void CriaDadosAdicionais();

  // A caption and a value label on a row of the box, Largura wide from X.
  Rel::TRotulo& Celula(TQuadro& Quadro, Rel::TContainer& Onde, int Linha, double X, double Largura,
                       const std::string& Titulo, const std::string& NomeValor,
                       Rel::TAlinhamento Alinhamento = Rel::TAlinhamento::Esquerda);
  void Divisor(TQuadro& Quadro, Rel::TContainer& Onde, const std::string& Nome, double X, int De,
               int Linhas);

  void PreparaLayout();
  void MontaSituacao();
  void MontaIdentificacaoNota();
  void MontaEmitente();
  void MontaDestinatario();
  void MontaImpostos();
  void MontaTransporte();
  void MontaISSQN();
  void MontaFaturaReal();
  void AplicaAlturaLinha();
  void MontaLocalEntrega();
  void MontaLocalRetirada();
  void MontaLocal(const TLocal& Local, const std::string& Banda, const std::string& Prefixo);
  void PosicionaCanhoto();
  void OcultaBanda(Rel::TBanda& Banda);
  void AtribuiPosicaoCanhoto(Rel::TBanda& Banda);
  void AjustaAlturaCanhotoBarra();
  void MontaCanhotoBarra();
  void MontaDuplicatas();
  int PreencheDuplicatas(int Limite);
  void MontaQuadroPagamentos();
  int PreenchePagamentos(int Limite);
  void LimpaRotulos(int Primeiro, int Ultimo, const std::vector<std::string>& Prefixos);
  void AplicaFontes();
  void AlinhaDivisores(const Rel::TCaixa& Quadro, const std::vector<std::string>& Divisores);
  void AjustaLarguraColunas();
  void AjustaCabecalhoItens();
  void AjustaColunasDesconto();
  std::string MontaInfAdicionalItem(const std::string& Texto);
  void MontaDadosAdicionais();
  void DivideDadosAdicionais();
  void FechaContinuacao();
  void ExpandeDadosAdicionais();

  void rlbItensBeforePrint();
  void rlbEmitenteBeforePrint();
  // The watermark halfway between the item header and the additional data
  // of page 1, at 300 from the top of the later pages.
  void PosicionaMarcaDagua();
};
